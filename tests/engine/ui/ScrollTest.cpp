/*
 * Drives scrolling views with simulated fingers and wheel and checks where they come to rest. The
 * list tests share a source of rows 100 high in a view of 250, which records the indices it is
 * asked for, so that both the reuse of cells and the offsets can be checked by arithmetic. The
 * last test builds its own paged view.
 */
#include "support/InterfaceTest.hpp"

namespace driftshot {
namespace {

using testing::ElementsAre;

/// Passes every drag on to its list, as a cell that can also be dragged out does.
struct ForwardingRow : ListCell, DragHandler {
  void OnBeginDrag(const PointerEvent& event) override { SendDrag(*list, &DragHandler::OnBeginDrag, event); }
  void OnDrag(const PointerEvent& event) override { SendDrag(*list, &DragHandler::OnDrag, event); }
  void OnEndDrag(const PointerEvent& event) override { SendDrag(*list, &DragHandler::OnEndDrag, event); }

  Ref<SceneObject> list;
};

struct NumberedRows : Component, ListSource {
  int GetNumberOfCells(RecycledList&) override { return count; }
  float GetCellViewSize(RecycledList&, int) override { return 100.f; }
  // The cell may have served another index before, so its list is set anew at every request.
  Ref<ListCell> GetCellView(RecycledList& list, int index, int) override {
    const Ref<ListCell> cell = list.GetCellView(row);
    cell.As<ForwardingRow>()->list = list.Object();
    filled.push_back(index);
    return cell;
  }

  Template row = [] { return Ui("Row").With<Image>().With<ForwardingRow>(); };
  int count = 1000;
  std::vector<int> filled;
};

class ScrollTest : public InterfaceTest {
 protected:
  ScrollTest() {
    Show(Ui("List", Sized(300, 250)).With<RecycledList>().With<NumberedRows>().Into(m_List).Into(m_Rows));
    m_List->SetSource(&*m_Rows);
    m_List->ReloadData();
  }

  Ref<RecycledList> m_List;
  Ref<NumberedRows> m_Rows;
};

TEST_F(ScrollTest, VisibleRowsExistAtOnceAndAreReused) {
  EXPECT_THAT(m_Rows->filled, ElementsAre(0, 1, 2));
  m_List->JumpToDataIndex(500, {.viewOffset = 0.5f, .cellOffset = 0.5f});
  // Row 500 centred puts the view at 50050 - 125 = 49925 to 50175, which touches rows 499 to 501.
  EXPECT_THAT(m_Rows->filled, ElementsAre(0, 1, 2, 499, 500, 501));
  EXPECT_EQ(ObjectAtPixel(kMiddle).Get(), &m_List->CellAt(500)->Object());
  // Inactive cells count too: three after the jump means that the first three were reused.
  EXPECT_EQ(m_List->Object().GetAllInChildren<ListCell>(Inactive::Include).size(), 3u);

  m_Rows->count = 1;
  m_List->ReloadData();
  EXPECT_EQ(m_List->ActiveCells().size(), 1u);
  EXPECT_NEAR(m_List->Offset(), 0.f, 0.01f);
}

TEST_F(ScrollTest, HandedOverDragGoesOnAfterItsRowLeavesTheViewAndThenCoasts) {
  Press(kMiddle);
  MoveBy({0, 500}, 20);
  // Twenty steps of 25 make 500, and the list follows for 475, one step less. Row 1, where the
  // finger came down, leaves the view at offset 200, so the drag must outlive it.
  EXPECT_NEAR(m_List->Offset(), 475.f, 1.f);
  Release();
  RunFor(4.f);
  EXPECT_GT(m_List->Offset(), 800.f);
  EXPECT_EQ(m_List->Velocity(), 0.f);
  EXPECT_FALSE(m_List->CellAt(1));
}

TEST_F(ScrollTest, PullPastTheEndSpringsBackAndTheWheelStaysInside) {
  // With game time stopped, the spring must still run.
  Time::SetScale(0.f);
  Drag(kMiddle, {0, -300});
  EXPECT_THAT(m_List->Offset(), testing::AllOf(testing::Lt(-40.f), testing::Gt(-200.f)));
  RunFor(1.f);
  EXPECT_NEAR(m_List->Offset(), 0.f, 0.01f);

  Send({.kind = InputEvent::Kind::PointerMove, .position = kMiddle});
  // Five notches up at the top must be lost, not stored: the two notches down then give 280, or
  // 140 each.
  for (const float notches : {5.f, -1.f, -1.f}) Send({.kind = InputEvent::Kind::Wheel, .wheel = notches});
  RunFor(0.5f);
  EXPECT_NEAR(m_List->Offset(), 280.f, 0.1f);
}

TEST_F(ScrollTest, SnapKeepsTheViewFullAtTheEndAndCentresAPageAfterADrag) {
  const Builder pages = Ui("Pages", LeftBand(0)).With<HorizontalLayout>().With<SizeFitter>({.width = true});
  const auto snap = Show(Ui("Snap", Sized(900, 300)).With<ScrollSnap>().Child(pages))->Get<ScrollSnap>();
  RunFrames();
  for (int i = 0; i < 5; ++i) Ui("Page", Sized(300, 300)).Spawn({pages.Object()});
  // Page 9 is cut to the last, 4. Centring that would leave a gap, so page 3 takes the middle and
  // pages 2 to 4 fill the 900.
  snap->JumpToPage(9);
  EXPECT_EQ(snap->CurrentPage(), 4);
  EXPECT_NEAR(PixelOf(*pages.Object()->Child(3)).x, kMiddle.x, 0.1f);

  Press(kMiddle);
  MoveBy({400, 0});
  // The finger rests before it lifts, so that the release is no flick. The middle has moved from
  // 1050 to about 650, nearest to page 2 with its centre at 750.
  RunFor(0.5f);
  Release();
  RunFor(1.f);
  EXPECT_EQ(snap->CurrentPage(), 2);
  EXPECT_NEAR(PixelOf(*pages.Object()->Child(2)).x, kMiddle.x, 0.1f);
}

}  // namespace
}  // namespace driftshot
