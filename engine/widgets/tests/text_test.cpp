#include <gtest/gtest.h>

#include "engine/interface/property_binding.h"
#include "engine/kernel/kernel.h"
#include "engine/widgets/edit.h"
#include "engine/widgets/form.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/label.h"
#include "engine/widgets/tests/widget_fixture.h"
#include "engine/widgets/text.h"

namespace gp {
namespace {

using testing::WidgetFixture;

TEST(TextWidgets, CopiesMoveAndStepTheirColour) {
  WidgetFixture f;
  auto* form = new TGPForm(f.kernel.get(), 200);
  auto* label = new TGPLabel(form, 200);
  label->SetPaintAlways(true);
  label->SetAlignment(TGPAlignment::gaLeftJustify);
  label->SetPatternWidth(100);
  label->SetPatternHeight(30);
  TGPFont& font = label->Font();
  font.SetName("DejaVu Sans");
  font.Copies = 3;
  font.CopiesDirection = TCopiesDirection::cdUp;
  font.DX = 1;
  font.ColorFront = RGBColor(0, 0, 0);
  font.ColorBackground = RGBColor(30, 60, 90);
  label->SetText("Hi");
  label->Draw();
  EXPECT_EQ(f.Draws("text"), (std::vector<std::string>{
                                  "text Hi 1,0 colour 0 align 0 wrap",
                                  "text Hi 3,0 colour " + std::to_string(RGBColor(10, 20, 30)) + " align 0 wrap",
                                  "text Hi 6,0 colour " + std::to_string(RGBColor(20, 40, 60)) + " align 0 wrap"}));
  EXPECT_EQ(f.Draws("surface"), std::vector<std::string>{"surface TGPText 100x30"});
  EXPECT_EQ(f.Draws("blit"), std::vector<std::string>{"blit TGPText 0,0 100x30"});
  f.log.Clear();
  label->Draw();  // rendered once; drawn again from the surface
  EXPECT_TRUE(f.Draws("text").empty());
  EXPECT_EQ(f.Draws("blit").size(), 1u);
  font.CopiesDirection = TCopiesDirection::cdDown;
  font.DSize = 0.5f;
  font.SetSize(20);
  label->SetText("Hi");  // always renders again
  f.log.Clear();
  label->Draw();
  // cdDown: a = 2, 1, 0 and colour steps 2, 1, 0; DSize from the size before rendering.
  EXPECT_EQ(f.Draws("text").front(), "text Hi 2,0 colour " + std::to_string(RGBColor(20, 40, 60)) + " align 0 wrap");
  EXPECT_EQ(font.Size(), 20);  // sizes do not compound
}

TEST(TextWidgets, LabelsDrawOnTheThirdCallAfterTheirFormShowsOrTwinkle) {
  WidgetFixture f;
  auto* form = new TGPForm(f.kernel.get(), 200);
  auto* label = new TGPLabel(form, 200);
  label->Font().SetName("DejaVu Sans");
  label->SetText("Go");
  label->SetPatternWidth(10);
  label->SetPatternHeight(10);
  auto drawn = [&](int calls) {
    std::string pattern;
    for (int i = 0; i < calls; ++i) {
      f.log.Clear();
      label->Draw();
      pattern += f.Draws("blit").empty() ? '.' : 'x';
    }
    return pattern;
  };
  form->Click(nullptr, 0);
  EXPECT_EQ(drawn(5), "..x..");
  form->Click(nullptr, 0);  // counters reset
  EXPECT_EQ(drawn(3), "..x");
  label->SetPaintAlways(true);
  EXPECT_EQ(drawn(3), "xxx");
  label->SetTwinkle(4);
  EXPECT_EQ(drawn(13), "xxxx..xxxx..x");
}

TEST(TextWidgets, DataTextFormatsItsVariable) {
  WidgetFixture f;
  TGPField* level = nullptr;
  auto* text = new TGPDataText(f.kernel.get(), level, TGPFieldType::ftInteger, 1);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(f.kernel->Variables().Count(), 1);
  text->Font().SetName("DejaVu Sans");
  text->SetLeft(29);
  text->SetTop(122);
  level->SetValue(3);
  text->Draw();
  EXPECT_EQ(text->Text(), "3");
  text->SetTxtFormat("Level %D");
  text->SetOffset(1);
  text->Draw();
  EXPECT_EQ(text->Text(), "Level 4");
  EXPECT_EQ(f.Draws("blit").back(), "blit TGPText 29,122 100x40");
  text->SetTxtFormat("Level %D of %D");  // reads past its arguments: dropped
  text->Draw();
  EXPECT_EQ(text->TxtFormat(), "");
  EXPECT_EQ(text->Text(), "Level 4");
  text->SetShown(false);
  f.log.Clear();
  text->Draw();
  EXPECT_TRUE(f.Draws("blit").empty());
}

TEST(TextWidgets, FontPropertiesByPathAndByName) {
  WidgetFixture f;
  auto* label = new TGPLabel(f.kernel.get(), 200);
  EXPECT_TRUE(SetPropertyByPath(nullptr, *label, "Font.Charset", 204));
  EXPECT_EQ(label->Font().CharSet(), 204);
  EXPECT_TRUE(SetPropertyByPath(nullptr, *label, "FontSize", 18));
  EXPECT_EQ(label->Font().Size(), 18);
  label->Font().SetSize(300);
  const reflect::PropertyInfo* size = label->Class().FindProperty("FontSize");
  EXPECT_EQ(reflect::GetOrdProp(*label, *size), 300 & 0xFF);  // the low byte
  EXPECT_TRUE(SetPropertyByPath(nullptr, *label, "FontCopiesDirection", "cdUp"));
  EXPECT_EQ(label->Font().CopiesDirection, TCopiesDirection::cdUp);
  EXPECT_TRUE(SetPropertyByPath(nullptr, *label, "FontDX", TVariant{1.5}));
  EXPECT_FLOAT_EQ(label->Font().DX, 1.5f);
  auto* edit = new TGPEdit(f.kernel.get(), 200);
  EXPECT_TRUE(SetPropertyByPath(nullptr, *edit, "FontColorFront", 255));
  EXPECT_EQ(edit->Font().ColorFront, 255);
  EXPECT_FALSE(SetPropertyByPath(nullptr, *edit, "FontCopies", 2));  // controls do not publish it
}

TEST(TextWidgets, EditAndGridTexts) {
  WidgetFixture f;
  auto* form = new TGPForm(f.kernel.get(), 200);
  form->SetLeft(300);
  auto* edit = new TGPEdit(form, 200);
  edit->SetLeft(10);
  edit->SetTop(5);
  edit->SetPatternWidth(100);
  edit->SetPatternHeight(20);
  edit->Font().ColorFront = 1;
  edit->Font().ColorBackground = 2;
  edit->Draw();
  // Not editing: centred, word-break, in the background colour, at its own Left and Top.
  ASSERT_EQ(f.Draws("back text").size(), 1u);
  EXPECT_EQ(f.Draws("back text")[0].rfind("back text Text 10,", 0), 0u);
  EXPECT_NE(f.Draws("back text")[0].find("colour 2 align 2 wrap"), std::string::npos);

  auto* grid = new TGPCustomGrid(form, 200);
  grid->SetFixed(1, 1);
  grid->SetColCount(3);
  grid->SetRowCount(2);
  grid->SetPatternWidth(100);
  grid->SetPatternHeight(20);
  grid->SetLeft(-300);  // the grid at (0, 0) of the display
  grid->Font().ColorFront = 7;
  grid->Font().ColorBackground = 9;
  grid->SetCell(2, 0, "c");
  grid->SetCell(0, 1, "b");
  grid->SetCell(0, 0, "a");
  grid->SetCell(1, 0, "x");
  grid->SetCurrentCell({1, 0});
  f.log.Clear();
  f.MouseAt(790, 590);
  grid->Draw();
  EXPECT_EQ(f.Draws("back text"),
            (std::vector<std::string>{"back text a 100,20 colour 7 align 0", "back text b 100,40 colour 7 align 0",
                                      "back text x 220,20 colour 9 align 0", "back text c 340,20 colour 7 align 0"}));
}

}  // namespace
}  // namespace gp
