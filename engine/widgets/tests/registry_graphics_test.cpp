#include "engine/widgets/registry_graphics.h"

#include <gtest/gtest.h>

#include "engine/registry/tests/registry_fixture.h"
#include "engine/widgets/button.h"
#include "engine/widgets/form.h"

namespace gp {
namespace {

using testing::RegistryFixture;

// The widgets on the engine's registries and surfaces: a button drawn from the game archive.
TEST(RegistryGraphics, AButtonFromTheGameArchiveOnTheBackSurface) {
  RegistryFixture f;
  gpr::ArchiveWriter w;
  w.Add("BMP", "Btn", testing::SheetBmp(160, 20));  // four frames of 40 x 20
  w.Add("BMP", "Glyphs_ANSI", testing::SheetBmp(160, 140));
  auto archive = testing::Archive(w);
  f.Kernel().gameArchive = archive.get();
  TRegistryWidgetGraphics graphics(f.Kernel());
  SetWidgetGraphics(&graphics);
  auto* form = new TGPForm(&f.Kernel(), 200);
  auto* button = new TGPButton(form, 200);
  button->SetPaint("Btn");
  button->SetLeft(10);
  button->SetTop(30);
  button->SetPatternWidth(40);
  button->SetPatternHeight(20);
  form->Click(nullptr, 0);
  form->Draw();
  // Frame 2 (not hovered): its top-left pixel is column 80 of the sheet.
  EXPECT_EQ(f.back.Pixel(10, 30), 0x100000u + 80);
  EXPECT_EQ(f.back.Pixel(49, 49), 0x100000u + 256 * 19 + 119);

  button->SetFontName("Glyphs");
  button->SetCaption("AB");
  ASSERT_NE(button->CaptionSurface(), nullptr);

  button->Hide();  // releases the picture
  TWidgetPicture look = button->Look();
  EXPECT_EQ(graphics.WidgetPicture(look, false), nullptr);
  SetWidgetGraphics(nullptr);
  f.Kernel().gameArchive = nullptr;
}

}  // namespace
}  // namespace gp
