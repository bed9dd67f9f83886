#pragma once

#include "engine/ui/Layout.hpp"

namespace driftshot {

/// Where a group's children gather when they do not fill it.
enum class ChildAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

/// Room kept free inside a rectangle: `{20}` all round, `{30, 10}` at the sides and at top and bottom, or all four.
struct Padding {
  Padding(float all = 0.f) : Padding(all, all) {}
  Padding(float sides, float topAndBottom) : Padding(sides, topAndBottom, sides, topAndBottom) {}
  Padding(float left, float top, float right, float bottom) : before(left, top), after(right, bottom) {}

  Vec2 before;
  Vec2 after;
};

/// Places its object's active children. It takes over their anchors and positions, and ignores their scale.
class LayoutGroup : public UiComponent, public Measurable {
 public:
  void SetAlignment(ChildAlignment alignment);

  virtual void Arrange(Axis axis) = 0;

 protected:
  LayoutGroup(const Padding& padding, ChildAlignment alignment) : m_Padding(padding), m_Alignment(alignment) {}

  /// The child at that index if the group places it, otherwise null.
  RectTransform* Member(int index) const;
  float PaddingAlong(Axis axis) const { return m_Padding.before[axis] + m_Padding.after[axis]; }
  float Room(Axis axis) const { return Rectangle().Size()[axis] - PaddingAlong(axis); }
  /// Where something of that length starts once it is aligned. Like `Put`, it counts from the left or the top.
  float AlignedStart(Axis axis, float length) const;
  static void Put(RectTransform& child, Axis axis, float start, float length);

 private:
  void OnEnable() override { MarkLayoutDirty(Rectangle()); }

  Padding m_Padding;
  ChildAlignment m_Alignment;
};

/// What rows and columns have in common.
class LinearLayout : public LayoutGroup {
 public:
  /// How long a child is made along one axis.
  enum class Sizing {
    /// As it is, or as its own fitter or `LayoutElement` says.
    Own,
    /// As its content asks, as far as there is room.
    Preferred,
    /// Across the line, the group's whole breadth; along it, an equal share.
    Fill,
  };

  struct Settings {
    float spacing = 0.f;
    Padding padding;
    ChildAlignment alignment = ChildAlignment::MiddleCenter;
    Sizing widths = Sizing::Own;
    Sizing heights = Sizing::Own;
    /// The last child comes first.
    bool reversed = false;
  };

  void SetReversed(bool reversed);

  float ContentLength(Axis axis) const override;
  void Arrange(Axis axis) override;

 protected:
  LinearLayout(Axis direction, const Settings& settings);

 private:
  float LengthOf(const RectTransform& child, Axis axis) const;
  float FlexibilityOf(const RectTransform& child) const;
  /// What a child gets along the line before spare room is shared out, and how much of that it could give up.
  float BaseLengthOf(const RectTransform& child) const;
  float ShrinkageOf(const RectTransform& child) const;
  void ArrangeAlong();
  void ArrangeAcross(Axis axis);

  Axis m_Direction;
  float m_Spacing;
  Sizing m_Sizing[2];
  bool m_Reversed;
};

/// A row, from left to right.
class HorizontalLayout final : public LinearLayout {
 public:
  HorizontalLayout() : HorizontalLayout(Settings{}) {}
  explicit HorizontalLayout(const Settings& settings) : LinearLayout(kHorizontal, settings) {}
};

/// A column, from the top down.
class VerticalLayout final : public LinearLayout {
 public:
  VerticalLayout() : VerticalLayout(Settings{}) {}
  explicit VerticalLayout(const Settings& settings) : LinearLayout(kVertical, settings) {}
};

/// Equal cells, filled row by row. A short last row is aligned by itself.
class GridLayout final : public LayoutGroup {
 public:
  struct Settings {
    Vec2 cellSize{100.f};
    Vec2 spacing{0.f};
    /// At 0, as many as fit.
    int columns = 0;
    Padding padding;
    ChildAlignment alignment = ChildAlignment::UpperLeft;
  };

  explicit GridLayout(const Settings& settings);

  void SetColumns(int columns);

  float ContentLength(Axis axis) const override;
  void Arrange(Axis axis) override;

 private:
  int MemberCount() const;
  int Columns() const;
  float LengthOfCells(Axis axis, int count) const;

  Vec2 m_CellSize;
  Vec2 m_Spacing;
  int m_Columns;
};

}  // namespace driftshot
