#pragma once

#include <vector>

#include "engine/scene/Template.hpp"
#include "engine/ui/ScrollView.hpp"

namespace driftshot {

class RecycledList;

/// The behaviour on the root of a list's row template.
class ListCell : public UiComponent {
 public:
  /// The index of the row that it shows now.
  int RowIndex() const { return m_RowIndex; }

 private:
  friend class RecycledList;

  int m_RowIndex = -1;
  std::string m_TemplateName;
};

/// Tells a list what it holds.
class ListSource {
 public:
  virtual int GetNumberOfCells(RecycledList& list) = 0;
  /// A row's length along the list.
  virtual float GetCellViewSize(RecycledList& list, int dataIndex) = 0;
  /// Takes a row from `list.GetCellView` and fills it in. The two indices are the same.
  virtual Ref<ListCell> GetCellView(RecycledList& list, int dataIndex, int cellIndex) = 0;

 protected:
  ~ListSource() = default;
};

/// A scroll view of any number of rows, of which only the visible ones exist. It makes its own content and mask, and
/// stretches each row across its breadth.
class RecycledList final : public ScrollView {
 public:
  struct Settings {
    Axis axis = kVertical;
    float spacing = 0.f;
    /// Before the first row and after the last.
    float padding = 0.f;
  };

  /// Where a jump leaves its row: the point a share `cellOffset` along the row lies a share `viewOffset` along the
  /// view.
  struct Jump {
    float viewOffset = 0.f;
    float cellOffset = 0.f;
    float seconds = 0.f;
  };

  RecycledList() : RecycledList(Settings{}) {}
  explicit RecycledList(const Settings& settings);

  /// The source is a component, or anything else that a `Ref` can watch.
  template <class Source>
  void SetSource(Source* source) {
    m_Source = source;
    m_SourceOwner = source;
  }

  /// Asks the source for everything again. The visible rows exist when this returns.
  void ReloadData(float progress = 0.f);
  void JumpToDataIndex(int index) { JumpToDataIndex(index, Jump{}); }
  void JumpToDataIndex(int index, const Jump& jump);

  /// For the source: a spare row of that template, or a new one.
  Ref<ListCell> GetCellView(const Template& row);

  int RowCount() const { return static_cast<int>(m_Rows.size()); }
  /// The rows that exist, in order.
  const std::vector<Ref<ListCell>>& ActiveCells() const { return m_Active; }
  /// Empty while that row is out of view.
  Ref<ListCell> CellAt(int index) const;

  void OnBeginDrag(const PointerEvent& event) override;

 private:
  /// Distances from the content's start.
  struct Row {
    float start;
    float end;
  };

  void OnAttached() override;
  void OnViewChanged() override;
  std::vector<Row> MeasureRows();
  void RecycleOutside(int first, int end, bool keepHeld);
  void ShowRow(int index);

  float m_Spacing;
  float m_Padding;
  ListSource* m_Source = nullptr;
  Owner m_SourceOwner;
  std::vector<Row> m_Rows;
  std::vector<Ref<ListCell>> m_Active;
  std::vector<Ref<ListCell>> m_Spare;
  /// Holds the spare rows, so that the content's children are exactly the visible ones.
  Ref<SceneObject> m_Shelf;
  /// What the pointer went down on when the latest drag began.
  Ref<SceneObject> m_Held;
};

}  // namespace driftshot
