#pragma once
// The game's numbered tables of pictures, sounds and music, and the names of their files. The
// asset generator writes files under these names; the application loads them by number.
#include <array>
#include <string_view>

namespace winqor {

constexpr int kPictureCount = 38;

// Picture numbers (file "images\" + name).
namespace pic {
constexpr int kTitle = 0, kTitleBar = 1, kTitleFont = 3, kTextFont = 4, kFirstCursor = 5, kFrame = 9,
              kGemSheet = 10, kSelection = 11, kDialogBox = 12, kDialogButton = 13, kWaitStrip = 14,
              kNewGamePushed = 15, kNormalPushed = 16, kNormalChosen = 17, kTimedPushed = 18, kTimedChosen = 19,
              kOptionsPushed = 20, kQuitPushed = 21, kTimerBar = 22, kDigitFont = 23, kSparkle = 24,
              kScoreFont = 25, kHint = 26, kSliderTrack = 27, kSliderThumb = 28, kCheckbox = 29,
              kCheckerTextures = 30, kBannerFont = 31, kWhirlpool = 32, kWhirlpoolMask = 33, kSparkLine = 34,
              kEditBox = 35, kSwapHint = 36, kHintArrow = 37;
// Pictures 0 to 8 are loaded before the title screen shows, 9 to 37 by the loading thread.
constexpr int kFirstLoadedLater = 9;
}  // namespace pic

// Empty for slot 2, which has no picture.
constexpr std::array<std::string_view, kPictureCount> kPictureNames = {
    "qor-title", "titlegreenbar2", "", "afont1", "mainfont1", "cursor1", "pointer2", "overhand", "typer",
    "qor-back", "gemsheet6", "target1", "dialogbox2", "boxbutton2", "waitbar", "over2-newgame-pushed1",
    "over3-normal-pushed1", "over7-normal-selected1", "over4-timetrial-pushed1", "over8-timetrial-selected1",
    "over5-options-pushed1", "over6-quit-pushed1", "timerbar", "alphadigits4", "sparkle", "scorefont1",
    "over1-hint1", "slider-track", "slider-thumb", "checkbox1", "checkertextures2", "overfont2", "blackhole",
    "holemask", "elect", "editbox", "swapper1", "swapper2"};

constexpr int kSoundCount = 21;

// Sound ids (file "sounds\" + name); ids 5 and 6 share one file.
constexpr std::array<std::string_view, kSoundCount> kSoundNames = {
    "gotset2", "gotsetbig2", "combo22", "combo32", "combo42", "combo52", "combo52", "bad2",
    "gemongem2", "explode2", "click2", "select", "menuclick", "multishot", "go1", "levelup1",
    "gameover1", "firecrackle", "warning1", "whirlpool1", "excellent1"};

// Music: 0 normal mode, 1 timed mode, 2 the title.
constexpr int kMusicNormal = 0, kMusicTimed = 1, kMusicTitle = 2;
constexpr std::array<std::string_view, 3> kMusicFiles = {"music\\1984-network.s3m", "music\\1981-datajack.s3m",
                                                         "music\\1980-autonomus.s3m"};

// The image fonts: picture number and description file.
struct FontFile {
  int picture;
  std::string_view description;
};
constexpr FontFile kTitleFontFile{pic::kTitleFont, "data\\afont1.txt"};
constexpr FontFile kTextFontFile{pic::kTextFont, "data\\mainfont1.txt"};
constexpr FontFile kDigitFontFile{pic::kDigitFont, "data\\alphadigits4.txt"};
constexpr FontFile kScoreFontFile{pic::kScoreFont, "data\\scorefont1.txt"};
constexpr FontFile kBannerFontFile{pic::kBannerFont, "data\\overfont2.txt"};

constexpr std::string_view kDifficultyFile = "data\\diff.txt";

}  // namespace winqor
