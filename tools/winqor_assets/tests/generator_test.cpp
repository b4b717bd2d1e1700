// The generator gives the same bytes on every run, and its font strips agree with their
// descriptions.
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <optional>
#include <sstream>

#include "matchthree/game/asset_tables.h"
#include "platform/files.h"
#include "tools/winqor_assets/gem_art.h"
#include "tools/winqor_assets/generate.h"
#include "tools/winqor_assets/sound_art.h"
#include "tools/winqor_assets/text.h"
#include "tools/winqor_assets/widget_art.h"

namespace winqor_assets {
namespace {

TEST(WinqorAssets, PicturesSoundsAndModulesAreTheSameOnEveryRun) {
  EXPECT_EQ(RenderGem(3, 5, -1).ToRgba8(), RenderGem(3, 5, -1).ToRgba8());
  EXPECT_EQ(RenderGem(6, 0, 7).ToRgba8(), RenderGem(6, 0, 7).ToRgba8());
  // Turning frames differ from each other, and a glow frame from the plain gem.
  EXPECT_NE(RenderGem(0, 1, -1).ToRgba8(), RenderGem(0, 2, -1).ToRgba8());
  EXPECT_NE(RenderGem(0, 0, 3).ToRgba8(), RenderGem(0, 0, -1).ToRgba8());
  const auto sounds = MakeSounds(), again = MakeSounds();
  ASSERT_EQ(sounds.size(), 20u);  // ids 5 and 6 share one file
  for (size_t i = 0; i < sounds.size(); ++i) EXPECT_EQ(sounds[i].bytes, again[i].bytes) << sounds[i].name;
  const auto music = MakeMusic(), music2 = MakeMusic();
  ASSERT_EQ(music.size(), 3u);
  for (size_t i = 0; i < music.size(); ++i) EXPECT_EQ(music[i].bytes, music2[i].bytes) << music[i].name;
}

TEST(WinqorAssets, AFontStripIsAsWideAsTheSumOfItsDescribedGlyphs) {
  std::string error;
  std::unique_ptr<FontFace> face = FontFace::Open("DejaVu Sans", "Bold", &error);
  ASSERT_NE(face, nullptr) << error;
  TextStyle style;
  style.outline = 1.5f;
  const FontStrip strip = MakeFontStrip(*face, 16, style, 3, 2);
  std::istringstream in(strip.description);
  int space = 0, ascent = 0;
  in >> space >> ascent;
  EXPECT_GT(space, 0);
  EXPECT_GT(ascent, 0);
  EXPECT_LT(ascent, strip.strip.Height());
  int total = 0, count = 0;
  char ch;
  int width;
  while (in >> ch >> width) total += width, ++count;
  EXPECT_EQ(count, 126 - 33 + 1);
  EXPECT_EQ(total, strip.strip.Width());
}

// Texts drawn into boxes of fixed width must fit them in the generated strips, or the game shows
// "LICK HERE TO PLAY AGAI".
TEST(WinqorAssets, EveryBoxedTextFitsItsBoxInTheGeneratedStrip) {
  const auto description = [](int picture) {
    const std::string name(winqor::kPictureNames[static_cast<size_t>(picture)]);
    std::optional<std::string> text = platform::ReadWholeFile(std::string(WINQOR_DATA_DIR) + "/data/" + name + ".txt");
    return text.value_or("");
  };
  ASSERT_FALSE(description(3).empty());
  EXPECT_LE(MeasureStripText(description(3), "CLICK HERE TO PLAY AGAIN"), 286) << "the game-over link's box";
  for (const BoxedText& boxed : BoxedTexts()) {
    const int width = MeasureStripText(description(boxed.picture), boxed.text);
    EXPECT_LE(width, boxed.boxWidth) << boxed.text << " in " << winqor::kPictureNames[static_cast<size_t>(boxed.picture)];
  }
}

// Dialogs open over other dialogs: where a dialog's text sits (16 pixels and more inside its edge)
// its picture must hide what lies below.
TEST(WinqorAssets, TheDialogBoxIsOpaqueWhereTheTextSits) {
  const Canvas box = MakeDialogBox();
  ASSERT_EQ(box.Width(), 96);
  const std::vector<uint8_t> bytes = box.ToRgba8();
  int seeThrough = 0;
  for (int y = 16; y < 80; ++y) {
    for (int x = 16; x < 80; ++x) seeThrough += bytes[(static_cast<size_t>(y) * 96 + x) * 4 + 3] != 255;
  }
  EXPECT_EQ(seeThrough, 0);
}

TEST(WinqorAssets, AFamilyThatIsNotInstalledIsReportedByName) {
  std::string error;
  EXPECT_EQ(FontFace::Open("No Such Family Anywhere", "Bold", &error), nullptr);
  EXPECT_NE(error.find("No Such Family Anywhere"), std::string::npos);
}

}  // namespace
}  // namespace winqor_assets
