#include <gtest/gtest.h>

#include "engine/kernel/kernel.h"
#include "engine/widgets/edit.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/tests/widget_fixture.h"

namespace gp {
namespace {

using testing::WidgetFixture;

struct GridFixture : WidgetFixture {
  TGPForm* form = nullptr;
  TGPCustomGrid* grid = nullptr;
  TGPEdit* editor = nullptr;
  GridFixture() {
    graphics.Add("Col");
    graphics.Add("Row");
    form = new TGPForm(kernel.get(), 200);
    grid = new TGPCustomGrid(form, 200);
    editor = new TGPEdit(form, 200);
    editor->SetName("KeyEdit");
    grid->SetFixed(1, 1);
    grid->SetColCount(3);
    grid->SetRowCount(2);
    grid->SetPatternWidth(100);
    grid->SetPatternHeight(20);
    form->Click(nullptr, 0);
  }
};

TEST(Grid, CellGeometry) {
  GridFixture f;
  struct Case {
    int x, y;
    TGridCell cell;
  };
  const Case cases[] = {
      {100, 20, {0, 0}}, {150, 30, {0, 0}}, {200, 40, {0, 0}},  // a shared edge goes to the earlier cell
      {201, 40, {1, 0}}, {201, 41, {1, 1}}, {399, 59, {2, 1}},  {400, 60, {2, 1}},
      {99, 30, {-1, -1}}, {401, 30, {-1, -1}}, {150, 61, {-1, -1}}, {150, 19, {-1, -1}},
  };
  for (const Case& c : cases) {
    f.MouseAt(c.x, c.y);
    EXPECT_EQ(f.grid->CellAt(), c.cell) << c.x << "," << c.y;
  }
  f.grid->SetColCount(0);
  f.MouseAt(150, 30);
  EXPECT_EQ(f.grid->CellAt(), TGridCell{});
  f.log.Clear();
  f.grid->Draw();
  EXPECT_TRUE(f.log.calls.empty());
  f.grid->SetColCount(1 << 30);  // huge counts are cut
  EXPECT_EQ(f.grid->ColCount(), kMaxGridCount);
}

TEST(Grid, HeaderFrames) {
  GridFixture f;
  f.grid->SetColPaint("Col");
  f.grid->SetRowPaint("Row");
  f.grid->SetCurrentCell({1, 0});
  f.MouseAt(700, 500);
  f.grid->Draw();
  EXPECT_EQ(f.Draws(), (std::vector<std::string>{"draw Col 1 0,20", "draw Col 6 0,40", "draw Row 6 100,0",
                                                 "draw Row 4 200,0", "draw Row 8 300,0"}));
}

TEST(Grid, SelectingAndEditingACell) {
  GridFixture f;
  f.grid->SetNameEdit("KeyEdit");
  std::vector<std::string> events;
  f.grid->OnGPClick = [&](TGPStructure*) { events.push_back("click"); };
  f.grid->OnGPExit = [&](TGPStructure*) { events.push_back("exit"); };
  f.MouseAt(250, 50);  // cell (1, 1)
  f.grid->Draw();      // under the cursor now
  f.Press();
  f.grid->Draw();  // the click selects the cell
  EXPECT_EQ(f.grid->CurrentCell(), (TGridCell{1, 1}));
  EXPECT_TRUE(f.grid->Selected());
  f.editor->SetVisible(false);  // the panel keeps its cell editor hidden
  f.clock.Advance(20);
  f.Press();
  f.grid->Move(0, TRect{}, nullptr);  // a second click on the current cell opens the editor
  EXPECT_EQ(f.grid->EditedCell(), (TGridCell{1, 1}));
  EXPECT_TRUE(f.editor->Visible());
  EXPECT_TRUE(f.editor->Enabled());
  EXPECT_FALSE(f.editor->Editable());
  EXPECT_EQ(f.editor->Text(), "?");
  EXPECT_EQ(f.editor->Left(), 200);
  EXPECT_EQ(f.editor->Top(), 40);
  EXPECT_EQ(f.kernel->FocusedControl(), f.grid);
  EXPECT_FALSE(f.cursor->pendingClick);

  // Ending while the editor still shows "?" keeps the cell.
  f.grid->EndEdit(true);
  EXPECT_EQ(f.grid->GetCell(1, 1), "");
  EXPECT_FALSE(f.editor->Visible());
  EXPECT_EQ(f.grid->EditedCell(), TGridCell{});
  EXPECT_EQ(f.kernel->FocusedControl(), nullptr);
  EXPECT_EQ(events.back(), "exit");

  // The key handler's text is committed.
  f.Press();
  f.grid->Move(0, TRect{}, nullptr);
  f.editor->SetText("SPACE");
  f.grid->EndEdit(true);
  EXPECT_EQ(f.grid->GetCell(1, 1), "SPACE");
  EXPECT_EQ(f.grid->GetActiveRow(), 1);
}

TEST(Grid, HideEndsTheEditAndReleasesTheHeaders) {
  GridFixture f;
  f.grid->SetColPaint("Col");
  f.grid->SetRowPaint("Row");
  f.grid->Draw();
  f.log.Clear();
  int exits = 0;
  f.grid->OnGPExit = [&](TGPStructure*) { ++exits; };
  f.grid->Hide();
  EXPECT_FALSE(f.grid->Visible());
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(f.log.calls, (std::vector<std::string>{"release Col", "release Row"}));
}

TEST(Edit, ClickTogglesEditingOncePerIntervalAndTheCaretBlinks) {
  WidgetFixture f;
  auto* form = new TGPForm(f.kernel.get(), 200);
  auto* edit = new TGPEdit(form, 200);
  edit->SetPatternWidth(100);
  edit->SetPatternHeight(20);
  form->Click(nullptr, 0);
  int clicks = 0, exits = 0;
  edit->OnGPClick = [&](TGPStructure*) { ++clicks; };
  edit->OnGPExit = [&](TGPStructure*) { ++exits; };
  f.MouseAt(10, 10);
  edit->Draw();
  f.Press();
  edit->Draw();
  EXPECT_TRUE(edit->Editing());
  EXPECT_EQ(f.kernel->FocusedControl(), edit);
  EXPECT_EQ(edit->ShownText(), "Text");  // the caret's first phase
  f.clock.Advance(300);
  f.Press();
  edit->Draw();  // within 600 ms: taken, but nothing changes
  EXPECT_TRUE(edit->Editing());
  EXPECT_EQ(clicks, 1);
  f.clock.Advance(400);
  edit->Draw();
  EXPECT_EQ(edit->ShownText(), "Text|");

  // Keys reach the focused edit through the kernel.
  uint16_t key = 'A';
  f.kernel->KeyDown(nullptr, key, 0);
  key = 8;
  f.kernel->KeyDown(nullptr, key, 0);
  key = '7';
  f.kernel->KeyDown(nullptr, key, 0);
  EXPECT_EQ(edit->Text(), "Text7");
  key = 13;
  f.kernel->KeyDown(nullptr, key, 0);
  EXPECT_FALSE(edit->Editing());
  EXPECT_EQ(f.kernel->FocusedControl(), nullptr);

  edit->Draw();
  f.Press();
  edit->Draw();
  EXPECT_TRUE(edit->Editing());
  f.clock.Advance(601);
  f.Press();
  edit->Draw();
  EXPECT_FALSE(edit->Editing());
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace gp
