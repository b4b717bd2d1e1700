// The generator's pictures agree with the descriptions it writes for them, and every run gives
// the same files.
#include <gtest/gtest.h>

#include <set>

#include "engine/data/bitmap.h"
#include "engine/data/stream.h"
#include "platform/files.h"
#include "temp_folder.h"
#include "tools/glendrix_assets/catalogue.h"
#include "tools/glendrix_assets/generate.h"
#include "tools/glendrix_assets/pictures.h"
#include "tools/glendrix_assets/sounds.h"

namespace glendrix_assets {
namespace {

gp::Picture Decode(const std::string& path) {
  gp::TFileStream file(path, gp::fm::OpenRead);
  gp::Picture p;
  gp::DecodeBmp(file, p);
  return p;
}

TEST(GlendrixAssets, SheetsHoldTheFramesTheirDescriptionsName) {
  TempFolder folder;
  std::string error;
  ASSERT_TRUE(Generate(folder.path(), folder / "MIDI", &error)) << error;
  for (const UnitClass& u : Units()) {
    for (const char* state : kStateNames) {
      gp::Picture p = Decode(folder / ("gen/BMP_Unit/" + std::string(u.name) + "_" + state + ".bmp"));
      EXPECT_EQ(p.width, u.width * u.frames) << u.name;
      EXPECT_EQ(p.height, u.height * u.rows) << u.name;
    }
  }
  for (const EffectClass& e : Effects()) {
    gp::Picture p = Decode(folder / ("gen/BMP_Effects/" + std::string(e.name) + ".bmp"));
    EXPECT_EQ(p.width, e.width * e.frames) << e.name;
    EXPECT_EQ(p.height, e.height) << e.name;
  }
  // Buttons carry four frames; screens are opaque; sprites keep transparent corners.
  gp::Picture button = Decode(folder / "gen/BMP/Btn_Ok.bmp");
  EXPECT_EQ(button.width, 4 * 160);
  EXPECT_EQ(button.At(0, 0), kColourKey);
  gp::Picture screen = Decode(folder / "gen/BMP/Form_Main.bmp");
  for (uint32_t pixel : screen.pixels) ASSERT_NE(pixel, kColourKey);
  // The include sources list what was drawn.
  auto main = platform::ReadWholeFile(folder / "gen/main_art.txt");
  ASSERT_TRUE(main);
  EXPECT_NE(main->find("item \"Acr_MessageBox\" file \"BMP/Acr_MessageBox.bmp\""), std::string::npos);
  EXPECT_NE(main->find("collection \"BMP_Cursors\""), std::string::npos);
  for (const auto& piece : MusicPieces()) EXPECT_TRUE(platform::ReadWholeFile(folder / ("MIDI/" + piece.name))) << piece.name;
}

TEST(GlendrixAssets, ClassNamesLeaveNoGapsAndAreUnique) {
  std::vector<std::string> units = UnitNames();
  ASSERT_EQ(units.size(), 130u);
  EXPECT_EQ(units[0], "Paddle");
  EXPECT_EQ(units[61], "Ball");
  EXPECT_EQ(units[1], "Unit_002");
  std::set<std::string> unique(units.begin(), units.end());
  EXPECT_EQ(unique.size(), units.size());
  EXPECT_EQ(EffectNames()[26], "Hud_ScorePlate");
}

TEST(GlendrixAssets, SoundsAndMusicAreTheSameOnEveryRun) {
  auto sounds = PlaySounds(), again = PlaySounds();
  ASSERT_EQ(sounds.size(), again.size());
  for (size_t i = 0; i < sounds.size(); ++i) EXPECT_EQ(sounds[i].bytes, again[i].bytes) << sounds[i].name;
  auto music = MusicPieces(), music2 = MusicPieces();
  for (size_t i = 0; i < music.size(); ++i) {
    EXPECT_EQ(music[i].bytes, music2[i].bytes) << music[i].name;
    EXPECT_EQ(music[i].bytes.substr(0, 4), "MThd");
  }
  EXPECT_EQ(ToPicture(UnitSheet(Units()[0], 4)).pixels, ToPicture(UnitSheet(Units()[0], 4)).pixels);
}

}  // namespace
}  // namespace glendrix_assets
