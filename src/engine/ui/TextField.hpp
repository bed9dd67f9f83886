#pragma once

#include <string>

#include "engine/ui/Control.hpp"

namespace driftshot {

class Label;

/// One line of text that the player edits. A tap starts the editing; Enter, Escape or a press elsewhere ends it.
class TextField : public Control {
 public:
  struct Settings {
    /// Shows the text. Tags that the player types stay plain text.
    Ref<Label> label;
    /// Active while the field is empty.
    Ref<SceneObject> placeholder;
    /// How many characters the player may enter; 0 for any number.
    int characterLimit = 0;
  };

  explicit TextField(const Settings& settings) : Control(true), m_Settings(settings) {}

  const std::string& Text() const { return m_Text; }
  /// Notifies at once if that is a change.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);

  bool IsEditing() const { return m_Editing; }
  void BeginEditing();
  void EndEditing();

  void OnPointerClick(const PointerEvent& event) override;

  Event<const std::string&> onValueChanged;

 protected:
  void OnAttached() override;
  void OnDisable() override;

 private:
  void Update() override;
  void TakeKeys();
  void Insert(std::string typed);
  void MoveCaret(int character);
  void ShowText() const;
  void ShowCaret() const;

  Settings m_Settings;
  std::string m_Text;
  /// How many characters stand before the caret.
  int m_CaretIndex = 0;
  Ref<RectTransform> m_Caret;
  float m_BlinkStart = 0.f;
  bool m_Editing = false;
};

}  // namespace driftshot
