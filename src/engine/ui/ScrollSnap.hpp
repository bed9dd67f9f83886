#pragma once

#include "engine/ui/ScrollView.hpp"

namespace driftshot {

/// A scroll view that comes to rest with one child of its content, a page, as near the middle as the ends allow.
class ScrollSnap final : public ScrollView {
 public:
  struct Settings {
    Axis axis = kHorizontal;
    Ref<RectTransform> content;
    float turnSeconds = 0.35f;
  };

  ScrollSnap() : ScrollSnap(Settings{}) {}
  explicit ScrollSnap(const Settings& settings);

  int PageCount() const;
  /// The page that it rests on or is turning to.
  int CurrentPage() const { return m_Page; }
  /// Turns to a page; one past either end means that end.
  void ChangePage(int page) { TurnTo(page, m_TurnSeconds); }
  void JumpToPage(int page) { TurnTo(page, 0.f); }
  void NextPage() { ChangePage(m_Page + 1); }
  void PreviousPage() { ChangePage(m_Page - 1); }

  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;

 private:
  void OnStart() override;
  Range Limits() const override;
  bool IsPage(const SceneObject& child) const;
  void TurnTo(int page, float seconds);
  float OffsetOfPage(int page) const;

  float m_TurnSeconds;
  int m_Page = 0;
};

}  // namespace driftshot
