// The generated files the game reads: every picture of the table with the size the drawing relies
// on, the font descriptions against their strips, the sounds, the modules and the difficulty file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>
#include <string>

#include "framework/fonts/image_font_description.h"
#include "framework/loader/image_loader.h"
#include "framework/sound/wav_reader.h"
#include "matchthree/board/difficulty.h"
#include "matchthree/game/asset_tables.h"
#include "matchthree/game/difficulty_file.h"
#include "platform/audio_module.h"
#include "platform/files.h"
#include "platform/names.h"

namespace winqor {
namespace {

std::string DataPath(std::string_view name) { return platform::ResolveName(WINQOR_DATA_DIR, std::string(name)); }

std::string ReadData(std::string_view name) {
  return platform::ReadWholeFile(DataPath(name), 1 << 24).value_or("");
}

struct PictureSize {
  int number, width, height;
};

TEST(AssetFiles, EveryPictureLoadsWithTheSizeTheGameDrawsFrom) {
  const PictureSize sizes[] = {
      {pic::kTitle, 640, 480},         {pic::kTitleBar, 340, 24},     {pic::kFrame, 640, 480},
      {pic::kGemSheet, 780, 728},      {pic::kSelection, 312, 52},    {pic::kNewGamePushed, 156, 41},
      {pic::kNormalPushed, 78, 31},    {pic::kNormalChosen, 78, 31},  {pic::kTimedPushed, 78, 31},
      {pic::kTimedChosen, 78, 31},     {pic::kOptionsPushed, 156, 41}, {pic::kQuitPushed, 156, 40},
      {pic::kTimerBar, 340, 25},       {pic::kSparkle, 560, 40},      {pic::kHint, 53, 73},
      {pic::kCheckbox, 62, 32},        {pic::kCheckerTextures, 510, 51}, {pic::kWhirlpool, 2304, 256},
      {pic::kEditBox, 96, 32},         {pic::kSparkLine, 128, 16},
  };
  for (int n = 0; n < kPictureCount; ++n) {
    if (kPictureNames[static_cast<size_t>(n)].empty()) continue;
    SCOPED_TRACE(std::string(kPictureNames[static_cast<size_t>(n)]));
    auto picture = Vexa::DecodeImageFile(DataPath("images\\" + std::string(kPictureNames[static_cast<size_t>(n)])));
    ASSERT_NE(picture, nullptr);
    for (const PictureSize& s : sizes) {
      if (s.number != n) continue;
      EXPECT_EQ(picture->GetWidth(), s.width);
      EXPECT_EQ(picture->GetHeight(), s.height);
    }
  }
}

TEST(AssetFiles, FontDescriptionsCoverTheirStripsAndEveryPrintableCharacter) {
  for (const FontFile& font : {kTitleFontFile, kTextFontFile, kDigitFontFile, kScoreFontFile, kBannerFontFile}) {
    SCOPED_TRACE(std::string(font.description));
    auto strip = Vexa::DecodeImageFile(DataPath("images\\" + std::string(kPictureNames[static_cast<size_t>(font.picture)])));
    ASSERT_NE(strip, nullptr);
    const Vexa::ImageFontDescription d = Vexa::ParseImageFontDescription(ReadData(font.description), strip->GetHeight());
    EXPECT_GT(d.ascent, 0);
    EXPECT_LT(d.ascent, strip->GetHeight());
    EXPECT_GT(d.glyphWidth[' '], 0);
    int right = 0;
    for (int c = 33; c <= 126; ++c) {
      EXPECT_GT(d.glyphWidth[c], 0) << static_cast<char>(c);
      right = std::max(right, d.glyphX[c] + d.glyphWidth[c]);
    }
    EXPECT_EQ(right, strip->GetWidth());
  }
}

TEST(AssetFiles, SoundsAreReadableWavesAndTheModulesPlay) {
  for (std::string_view name : kSoundNames) {
    SCOPED_TRACE(std::string(name));
    const Vexa::WaveResult wave = Vexa::ReadWaveFile(DataPath("sounds\\" + std::string(name) + ".wav"));
    ASSERT_TRUE(wave.ok());
    EXPECT_GT(wave.wave.pcm.size(), 1000u);
  }
  for (std::string_view file : kMusicFiles) {
    SCOPED_TRACE(std::string(file));
    std::unique_ptr<platform::StreamSource> module = platform::MakeModuleStream(ReadData(file));
    ASSERT_NE(module, nullptr);
    // Four seconds of music are heard, not silence.
    std::vector<float> out(2 * 44100 * 4);
    ASSERT_EQ(module->Render(out.data(), out.size() / 2, 44100), out.size() / 2);
    double energy = 0;
    for (float v : out) energy += v * v;
    EXPECT_GT(std::sqrt(energy / out.size()), 0.02);
  }
}

TEST(AssetFiles, TheDifficultyFilePassesTheFirstLevelCheckAndEveryLevelIsPlayable) {
  const std::string text = ReadData(kDifficultyFile);
  ASSERT_FALSE(text.empty());
  const DifficultyValues d = ParseDifficultyFile(text);
  EXPECT_GT(d.drainAccelPerLevel, 0);  // the last value was read
  EXPECT_EQ(FirstLevelFault(d, kDifficultyFile), std::nullopt);
  for (int level = 0; level < 30; ++level) {
    for (bool timed : {false, true}) {
      const LevelFormula f = ComputeLevel(d, timed, level);
      EXPECT_TRUE(f.playable) << level;
      // The timed clock never drains the whole bar in less than ten seconds.
      if (timed) {
        EXPECT_LT(f.values.drainRate * 10, f.values.levelPoints) << level;
      }
    }
  }
}

}  // namespace
}  // namespace winqor
