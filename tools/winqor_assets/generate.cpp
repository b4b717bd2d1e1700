#include "tools/winqor_assets/generate.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>

#include "matchthree/game/asset_tables.h"
#include "platform/files.h"
#include "tools/winqor_assets/effect_art.h"
#include "tools/winqor_assets/gem_art.h"
#include "tools/winqor_assets/screen_art.h"
#include "tools/winqor_assets/sound_art.h"
#include "tools/winqor_assets/text.h"
#include "tools/winqor_assets/widget_art.h"

namespace winqor_assets {
namespace {

namespace fs = std::filesystem;

bool WriteFile(const fs::path& path, const std::string& bytes, std::string* error) {
  if (platform::WriteFileAtomically(path.string(), bytes)) return true;
  *error = "cannot write " + path.string();
  return false;
}

TextStyle FontStyle(float outline, const Rgba& bottom, float shadowY, float shadowBlur) {
  TextStyle s;
  s.fillTop = {1, 1, 1, 1};
  s.fillBottom = bottom;
  s.outline = outline;
  s.outlineColour = {0.04f, 0.02f, 0.1f, 0.9f};
  s.shadowY = shadowY;
  s.shadowX = shadowY > 0 ? 1 : 0;
  s.shadowBlur = shadowBlur;
  s.shadowColour = {0, 0, 0, shadowY > 0 ? 0.7f : 0};
  return s;
}

struct FontJob {
  int picture;         // the strip's number in the picture table
  FontFace* face;
  int pixelSize;
  TextStyle style;
  int pad, tighten;
};

// The strip at the job's size, or smaller until every boxed text of the strip fits its box.
FontStrip FittingStrip(const FontJob& job) {
  for (int size = job.pixelSize;; --size) {
    FontStrip strip = MakeFontStrip(*job.face, size, job.style, job.pad, job.tighten);
    const bool fits = std::all_of(BoxedTexts().begin(), BoxedTexts().end(), [&](const BoxedText& boxed) {
      return boxed.picture != job.picture || MeasureStripText(strip.description, boxed.text) <= boxed.boxWidth;
    });
    if (fits || size <= 8) return strip;
  }
}

}  // namespace

const std::vector<BoxedText>& BoxedTexts() {
  // afont1 (3): the game-over screen's link box and score band, and the titles of the 316-pixel
  // dialogs inside their insets; mainfont1 (4): the options dialog's buttons (418 wide).
  static const std::vector<BoxedText> texts{
      {3, "CLICK HERE TO PLAY AGAIN", 286},
      {3, "HIGH SCORES", 434},
      {3, "Continue Old Game?", 268},
      {3, "Saved Game Unreadable", 268},
      {3, "No Windowed Mode", 268},
      {3, "Update Check Failed", 268},
      {4, "Check for Updates", 119},
      {4, "High Scores", 119},
      {4, "Click Here to Try Zephrane", 370},
  };
  return texts;
}

std::string DifficultyFile() {
  // Normal mode: points, points per level, multiplier, multiplier per level; the same for the
  // timed mode; then the timed clock's drain (points per second) and its growth per second, each
  // with its step per level. The timed mode starts with the bar half full and about a minute on
  // the clock without a match; a swap every two seconds keeps up with the first level.
  return "750 250 1.0 0.5\n"
         "400 100 1.0 0.5\n"
         "6.0 1.0 0.05 0.01\n";
}

bool GenerateAll(const std::string& folder, std::string* error) {
  const fs::path root(folder);
  std::error_code ec;
  for (const char* sub : {"images", "data", "sounds", "music"}) {
    fs::create_directories(root / sub, ec);
    if (ec) {
      *error = "cannot create " + (root / sub).string() + ": " + ec.message();
      return false;
    }
  }
  std::unique_ptr<FontFace> bold = FontFace::Open("DejaVu Sans", "Bold", error);
  if (!bold) return false;
  std::unique_ptr<FontFace> condensed = FontFace::Open("DejaVu Sans", "Condensed Bold", error);
  if (!condensed) return false;
  const Fonts fonts{bold.get(), condensed.get()};

  auto picture = [&](int number, const Canvas& canvas) {
    const fs::path path = root / "images" / (std::string(winqor::kPictureNames[static_cast<size_t>(number)]) + ".png");
    if (!WritePng(path.string(), canvas)) {
      *error = "cannot write " + path.string();
      return false;
    }
    return true;
  };

  const FontJob fontJobs[] = {
      {3, bold.get(), 18, FontStyle(1.5f, {0.86f, 0.88f, 0.95f, 1}, 1.5f, 1), 3, 4},   // afont1
      {4, condensed.get(), 11, FontStyle(0, {0.92f, 0.92f, 0.92f, 1}, 1, 0), 1, 3},    // mainfont1
      {23, condensed.get(), 20, FontStyle(1.6f, {0.85f, 0.85f, 0.9f, 1}, 1, 1), 3, 3},  // alphadigits4
      {25, condensed.get(), 30, FontStyle(2, {0.74f, 0.78f, 0.86f, 1}, 2, 1.5f), 4, 4},  // scorefont1
      {31, bold.get(), 50, FontStyle(3, {0.8f, 0.8f, 0.8f, 1}, 3, 2), 6, 6},            // overfont2
  };
  for (const FontJob& job : fontJobs) {
    const FontStrip strip = FittingStrip(job);
    if (!picture(job.picture, strip.strip)) return false;
    const fs::path description =
        root / "data" / (std::string(winqor::kPictureNames[static_cast<size_t>(job.picture)]) + ".txt");
    if (!WriteFile(description, strip.description, error)) return false;
  }

  const std::pair<int, std::function<Canvas()>> pictures[] = {
      {0, [&] { return MakeTitleScreen(fonts); }},
      {1, [] { return MakeTitleBar(); }},
      {5, [] { return MakeArrowCursor(); }},
      {6, [] { return MakeFingerCursor(); }},
      {7, [] { return MakeDragCursor(); }},
      {8, [] { return MakeTextCursor(); }},
      {9, [&] { return MakeFrame(fonts); }},
      {10, [] { return MakeGemSheet(); }},
      {11, [] { return MakeSelectionFrames(); }},
      {12, [] { return MakeDialogBox(); }},
      {13, [] { return MakeDialogButton(); }},
      {14, [] { return MakeWaitStrip(); }},
      {15, [&] { return MakeButtonFace(fonts, MainButton::kNewGame, ButtonLook::kPressed); }},
      {16, [&] { return MakeButtonFace(fonts, MainButton::kNormalMode, ButtonLook::kPressed); }},
      {17, [&] { return MakeButtonFace(fonts, MainButton::kNormalMode, ButtonLook::kChosen); }},
      {18, [&] { return MakeButtonFace(fonts, MainButton::kTimedMode, ButtonLook::kPressed); }},
      {19, [&] { return MakeButtonFace(fonts, MainButton::kTimedMode, ButtonLook::kChosen); }},
      {20, [&] { return MakeButtonFace(fonts, MainButton::kOptions, ButtonLook::kPressed); }},
      {21, [&] { return MakeButtonFace(fonts, MainButton::kQuit, ButtonLook::kPressed); }},
      {22, [] { return MakeTimerBar(); }},
      {24, [] { return MakeSparkles(); }},
      {26, [&] { return MakeHintButton(fonts, true); }},
      {27, [] { return MakeSliderTrack(); }},
      {28, [] { return MakeSliderThumb(); }},
      {29, [] { return MakeCheckbox(); }},
      {30, [] { return MakeCheckerTextures(); }},
      {32, [] { return MakeWhirlpool(); }},
      {33, [] { return MakeWhirlpoolMask(); }},
      {34, [] { return MakeSparkLine(); }},
      {35, [] { return MakeEditBox(); }},
      {36, [] { return MakeSwapHint(); }},
      {37, [] { return MakeHintArrow(); }},
  };
  for (const auto& [number, make] : pictures) {
    if (!picture(number, make())) return false;
  }

  // Every file of the game's tables must be among those written.
  std::set<std::string> written;
  for (const NamedFile& f : MakeSounds()) {
    if (!WriteFile(root / "sounds" / f.name, f.bytes, error)) return false;
    written.insert("sounds\\" + f.name);
  }
  for (const NamedFile& f : MakeMusic()) {
    if (!WriteFile(root / "music" / f.name, f.bytes, error)) return false;
    written.insert("music\\" + f.name);
  }
  for (std::string_view name : winqor::kSoundNames) {
    if (!written.count("sounds\\" + std::string(name) + ".wav")) {
      *error = "no sound was made for " + std::string(name);
      return false;
    }
  }
  for (std::string_view name : winqor::kMusicFiles) {
    if (!written.count(std::string(name))) {
      *error = "no module was made for " + std::string(name);
      return false;
    }
  }
  return WriteFile(root / "data" / "diff.txt", DifficultyFile(), error);
}

}  // namespace winqor_assets
