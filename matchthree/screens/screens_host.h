#pragma once
// What the game-over screen, the name entry, the high-score dialog and the options dialog need from
// the game application (`WinQorApp` implements it).
#include <string>

namespace Vexa {
class Font;
class Image;
class VexaApp;
}  // namespace Vexa

namespace winqor {

// Numbers in the application's picture table.
enum ScreenPicture {
  kPictureFrame = 9,          // "qor-back", the screen frame over the board
  kPictureDialogBox = 12,     // "dialogbox2"
  kPictureDialogButton = 13,  // "boxbutton2"
  kPictureSliderTrack = 27,   // "slider-track"
  kPictureSliderThumb = 28,   // "slider-thumb"
  kPictureCheckbox = 29,      // "checkbox1": ticked (0, 0, 31, 32), clear (31, 0, 31, 32)
  kPictureEditBox = 35,       // "editbox"
};

// The application's dialog ids for these screens.
enum ScreenDialogId {
  kOptionsDialogId = 2,
  kRecordScoreDialogId = 8,
  kHighScoreDialogId = 13,
};

class ScreensHost {
 public:
  virtual ~ScreensHost() = default;

  virtual Vexa::VexaApp& App() = 0;
  virtual Vexa::Image* Picture(int number) = 0;
  virtual Vexa::Font* TitleFont() = 0;  // "afont1"
  virtual Vexa::Font* TextFont() = 0;   // "mainfont1"
  virtual Vexa::Font* ScoreFont() = 0;  // "scorefont1"

  virtual std::string LastScoreName() const = 0;
  virtual bool NoPromoLink() const = 0;            // registry NoTessLink
  virtual bool WindowedModeImpossible() const = 0;  // the desktop's colour depth is unusable
  virtual bool CustomCursorsOn() const = 0;         // the framework's custom-cursor setting

  // dialog 8 with the qualification message
  virtual void ShowRecordScore(const std::string& text) = 0;
  // a new board replaces the board and the game-over screen (both only queued for deletion)
  virtual void NewBoard() = 0;
  virtual void ShowInstructions() = 0;     // dialog 12 "INSTRUCTIONS"
  virtual void ShowHighScores() = 0;       // dialog 13
  virtual void OpenPromoPage() = 0;        // the other game's page, without quitting
  virtual void StartUpdateCheck() = 0;     // dialog 18
  virtual void ShowNoWindowedMode() = 0;   // dialog 12 "No Windowed Mode"
};

}  // namespace winqor
