#pragma once
// The match-three game's application: its name, title and settings place; the loading of
// pictures, sounds, music, fonts and the difficulty file; the derived pictures (faded digit fonts,
// the bar colours, shrunken gems); the title screen, the main-screen buttons and the boards; every
// dialog of the game and the dispatch of every button click; the update check.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/vexa_app.h"
#include "matchthree/board/board_random.h"
#include "matchthree/board/difficulty.h"
#include "matchthree/game/asset_tables.h"
#include "matchthree/savegame/saved_game_file.h"
#include "matchthree/screens/screens_host.h"

namespace Vexa {
class ButtonWidget;
class DDImage;
class Font;
class ImageFont;
class MemoryImage;
}  // namespace Vexa

namespace winqor {

class Board;
class HighScoreWidget;
class TitleScreen;

// Main-screen button ids.
namespace button {
constexpr int kNewGame = 10, kNormalMode = 11, kTimedMode = 12, kOptions = 13, kQuit = 14, kHint = 15;
}

// Dialog ids.
namespace dialog {
constexpr int kNewGame = 0, kQuit = 1, kOptions = 2, kNormalMode = 3, kTimedMode = 4, kRecordScore = 8,
              kBeginnerHint = 9, kOpeningBrowser = 10, kOpenBrowser = 11, kMessage = 12, kHighScores = 13,
              kContinueGame = 16, kUpdateCheck = 18, kNewVersion = 10018, kUpToDate = 20018, kSaveFailed = 19;
}

class WinQorApp : public Vexa::VexaApp, public SavedGameHost, public ScreensHost {
 public:
  WinQorApp();
  ~WinQorApp() override;

  // --- VexaApp
  void ButtonPushed(int id) override;
  void ButtonClicked(int id) override;
  void LoadAssets() override;
  void AssetsLoaded() override {}
  void BrowserLaunchFailed(const std::string& url) override;
  void BrowserLaunched(const std::string& url) override;
  bool OpenURL(const std::string& url, bool quitAfter) override;
  void SaveSettings() override;
  void LoadSettings() override;
  void Init() override;
  Vexa::Dialog* BuildDialog(int id, bool modal, const std::string& header, const std::string& lines,
                            const std::string& footer, int mode) override;
  bool CloseDialog(int id) override;
  void ModalStarted() override;
  void ModalEnded() override;

  // --- the game's operations
  void NewBoard() override;
  void SetTimedMode(bool timed, bool makeNewBoard);
  void SetTimedMode(bool timed) override { SetTimedMode(timed, false); }  // a continued game
  void ShowMainScreen();
  void ShowGameOver();
  void ShowRecordScore(const std::string& text) override;
  void OpenBeginnerHint();
  void ClearBeginnerHintWish() override { beginnerHintWanted_ = false; }
  bool BeginnerHintWanted() const { return beginnerHintWanted_; }
  int GamesPlayed() const { return gamesPlayed_; }
  void CountGamePlayed() { ++gamesPlayed_; }
  void StartUpdateCheck() override;
  void ShowInstructions() override;
  void ShowHighScores() override;
  // Dialog 12 after YES to "Continue Old Game?" found the file unreadable: the fresh board stays.
  void ShowSavedGameUnreadable();
  void ShowNoWindowedMode() override;
  void OpenPromoPage() override;
  void OpenOptions();

  // --- ScreensHost
  Vexa::VexaApp& App() override { return *this; }
  Vexa::Image* Picture(int number) override;
  bool NoPromoLink() const override { return noLink_; }
  bool WindowedModeImpossible() const override { return windowedImpossible_; }
  bool CustomCursorsOn() const override { return customCursors_; }

  // --- what the board and the screens draw with
  Vexa::DDImage* GetPicture(int number) const;
  Vexa::Image* ShrunkGem(int color, int stage) const;
  Vexa::Image* BarPicture(int index) const;
  Vexa::Font* DigitFont() const;
  Vexa::Font* FadedDigitFont(int index) const;
  Vexa::Font* ScoreFont() override;
  Vexa::Font* TitleFont() override;
  Vexa::Font* TextFont() override;
  Vexa::Font* BannerFont() const;
  const DifficultyValues& Difficulty() const { return difficulty_; }
  BoardRandom& Random() { return random_; }
  platform::Clock& GameClock() const { return Clock(); }

  bool TimedMode() const { return timedMode_; }
  std::string LastScoreName() const override { return lastScoreName_; }
  const std::string& Version() const { return productVersion_; }
  Board* GetBoard() const { return board_; }
  TitleScreen* GetTitleScreen() const { return titleScreen_; }
  HighScoreWidget* GetGameOverScreen() const { return gameOverScreen_; }
  Vexa::ButtonWidget* GetButton(int id) const;
  SavedGameFile SavedGame() const { return SavedGameFile(DataFolder()); }

  // The update check's server and the promotional page; the server is a setting ("UpdateHost")
  // with this default.
  static constexpr const char* kDefaultUpdateHost = "http://updates.tessaly.example";
  static constexpr const char* kPromoPage = "http://www.tessaly.example/zephrane/";
  std::string UpdateCheckUrl() const;

  // Test seam: the seed of the boards' random numbers (the default is the tick count at Init).
  void SeedRandom(uint32_t seed) {
    random_.Seed(seed);
    randomSeeded_ = true;
  }

 private:
  bool LoadPicture(int number);
  bool LoadStartPictures();
  void MakeDerivedPictures();
  void MakeMainButtons();
  void SaveGameInProgress();
  void DispatchMainButton(int id);
  bool HandleScreenButton(int id);
  void OptionsDone();
  // Leaves the game-over screen (after the name entry when the score qualifies), or acts at once.
  void LeaveGameOver(std::function<void()> action);
  void ChangeMode(bool timed, int questionDialog);
  void PlaceDialog(Vexa::Dialog* dialog, int x, int y, int width);

  Board* board_ = nullptr;
  TitleScreen* titleScreen_ = nullptr;
  HighScoreWidget* gameOverScreen_ = nullptr;
  std::array<std::unique_ptr<Vexa::DDImage>, kPictureCount> pictures_;
  std::array<std::array<std::unique_ptr<Vexa::MemoryImage>, 6>, 7> shrunkGems_;
  std::vector<std::unique_ptr<Vexa::ButtonWidget>> buttons_;
  Vexa::ButtonWidget* normalButton_ = nullptr;
  Vexa::ButtonWidget* timedButton_ = nullptr;
  std::unique_ptr<Vexa::ImageFont> digitFont_, scoreFont_, titleFont_, textFont_, bannerFont_;
  std::array<std::unique_ptr<Vexa::MemoryImage>, 6> fadedDigitPictures_;
  std::array<std::unique_ptr<Vexa::ImageFont>, 6> fadedDigitFonts_;
  std::array<std::unique_ptr<Vexa::MemoryImage>, 25> barPictures_;
  std::string lastScoreName_;
  std::string referId_;
  std::string updateHost_ = kDefaultUpdateHost;
  bool timedMode_ = false;
  bool beginnerHintWanted_ = true;
  bool noLink_ = false;
  DifficultyValues difficulty_;
  SeededRandom random_;
  bool randomSeeded_ = false;
};

}  // namespace winqor
