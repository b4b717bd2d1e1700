#include "matchthree/game/winqor_app.h"

#include "framework/app/image_utils.h"
#include "framework/controls/button_widget.h"
#include "framework/dialogs/dialog.h"
#include "framework/fonts/image_font.h"
#include "framework/graphics/dd_image.h"
#include "framework/graphics/graphics.h"
#include "framework/sound/music_interface.h"
#include "framework/sound/sound_manager.h"
#include "framework/widgets/widget_manager.h"
#include "matchthree/game/board.h"
#include "matchthree/game/difficulty_file.h"
#include "matchthree/game/title_screen.h"
#include "matchthree/screens/high_score_widget.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/names.h"
#include "platform/settings.h"

namespace winqor {
namespace {

constexpr size_t kMaxDifficultyBytes = 4096;

// The six main-screen buttons: id, rectangle, picture when highlighted and when pressed.
struct MainButtonLayout {
  int id;
  Vexa::Rect rect;
  int over;
  int down;
};
constexpr MainButtonLayout kMainButtons[] = {
    {button::kNewGame, {18, 142, 156, 41}, -1, pic::kNewGamePushed},
    {button::kNormalMode, {18, 185, 78, 31}, -1, pic::kNormalPushed},
    {button::kTimedMode, {96, 185, 78, 31}, -1, pic::kTimedPushed},
    {button::kOptions, {18, 241, 156, 41}, -1, pic::kOptionsPushed},
    {button::kQuit, {18, 405, 156, 40}, -1, pic::kQuitPushed},
    {button::kHint, {64, 303, 53, 73}, pic::kHint, pic::kHint},
};

}  // namespace

WinQorApp::WinQorApp() {
  productName_ = "Orvana";
  title_ = "Orvana " + productVersion_;
  registryPath_ = "Tessaly\\Orvana";
  supportAddress_ = kDefaultSupportAddress;
  customCursors_ = false;
}

WinQorApp::~WinQorApp() {
  // The framework shuts down first (settings written, the loader stopped), then the game in
  // progress is saved.
  Shutdown();
  AwaitLoading();
  SaveGameInProgress();
  Vexa::WidgetManager* wm = GetWidgetManager();
  if (board_) {
    if (wm) wm->RemoveWidget(board_);
    Board* board = board_;
    board_ = nullptr;
    delete board;
  }
  if (gameOverScreen_) {
    if (wm) gameOverScreen_->RemoveFromManager(*wm);
    delete gameOverScreen_;
    gameOverScreen_ = nullptr;
  }
  if (titleScreen_) {
    if (wm) wm->RemoveWidget(titleScreen_);
    delete titleScreen_;
    titleScreen_ = nullptr;
  }
  for (auto& b : buttons_) {
    if (wm) wm->RemoveWidget(b.get());
  }
  // The dialogs go before the pictures and fonts they draw with.
  for (auto& [id, d] : dialogs_) {
    if (wm) wm->RemoveWidget(d);
    delete d;
  }
  dialogs_.clear();
}

void WinQorApp::SaveGameInProgress() {
  if (!board_) return;
  winqor::SaveGameInProgress(SavedGame(), board_->Logic(), timedMode_,
                             [](const std::string& title, const std::string& text) {
                               platform::ShowMessageBox(title, text, platform::MessageBoxIcon::Warning);
                             });
}

// --- start-up and loading

void WinQorApp::Init() {
  VexaApp::Init();
  if (!randomSeeded_) random_.Seed(Clock().NowMs());
  if (!LoadStartPictures()) return;
  titleFont_ = std::make_unique<Vexa::ImageFont>(Picture(kTitleFontFile.picture), std::string(kTitleFontFile.description));
  textFont_ = std::make_unique<Vexa::ImageFont>(Picture(kTextFontFile.picture), std::string(kTextFontFile.description));
  titleScreen_ = new TitleScreen(*this);
  titleScreen_->Resize(0, 0, Width(), Height());
  GetWidgetManager()->AddWidget(titleScreen_);
  if (Vexa::MusicInterface* music = GetMusicInterface()) {
    for (int i = 0; i < static_cast<int>(kMusicFiles.size()); ++i) music->LoadMusic(i, std::string(kMusicFiles[static_cast<size_t>(i)]));
    music->PlayMusic(kMusicTitle);
  }
  for (int i = 0; i < 4; ++i) AssignCursorPicture(i, Picture(pic::kFirstCursor + i));
}

bool WinQorApp::LoadStartPictures() {
  for (int n = 0; n < pic::kFirstLoadedLater; ++n) {
    if (kPictureNames[static_cast<size_t>(n)].empty()) continue;
    if (!LoadPicture(n)) {
      ShowFatalError("Failed to load images\\" + std::string(kPictureNames[static_cast<size_t>(n)]));
      Shutdown();
      return false;
    }
  }
  return true;
}

bool WinQorApp::LoadPicture(int number) {
  const std::string name(kPictureNames[static_cast<size_t>(number)]);
  Vexa::DDImage* image = LoadImageFile("images\\" + name);
  if (!image) return false;
  image->UploadToSurface();
  pictures_[static_cast<size_t>(number)].reset(image);
  return true;
}

void WinQorApp::LoadAssets() {
  loadingTotal_ = 60;
  loadingDone_ = 0;
  auto done = [this] { ++loadingDone_; };

  const std::string diffName(kDifficultyFile);
  if (auto text = platform::ReadWholeFile(platform::ResolveName(".", diffName), kMaxDifficultyBytes))
    difficulty_ = ParseDifficultyFile(*text);
  if (auto fault = FirstLevelFault(difficulty_, diffName)) {
    FatalError(*fault);
    return;
  }

  for (int n = pic::kFirstLoadedLater; n < kPictureCount; ++n) {
    if (shutDown_) return;
    if (!LoadPicture(n)) {
      FatalError("Failed to load images\\" + std::string(kPictureNames[static_cast<size_t>(n)]));
      return;
    }
    done();
  }

  Vexa::SoundManager* sounds = GetSoundManager();
  if (sounds && sounds->IsUsable()) {
    for (int id = 0; id < kSoundCount; ++id) {
      const std::string name = "sounds\\" + std::string(kSoundNames[static_cast<size_t>(id)]);
      if (!sounds->LoadSound(id, name)) {
        FatalError("Failed to load " + name);
        return;
      }
      done();
    }
  } else {
    loadingDone_ += kSoundCount;
  }

  digitFont_ = std::make_unique<Vexa::ImageFont>(Picture(kDigitFontFile.picture), std::string(kDigitFontFile.description));
  scoreFont_ = std::make_unique<Vexa::ImageFont>(Picture(kScoreFontFile.picture), std::string(kScoreFontFile.description));
  bannerFont_ = std::make_unique<Vexa::ImageFont>(Picture(kBannerFontFile.picture), std::string(kBannerFontFile.description));
  done();

  MakeDerivedPictures();
  done();  // the last task: pictures 32 and 33 prepared for their drawing
}

void WinQorApp::MakeDerivedPictures() {
  // Faded copies of the digit font for the rising points' last updates.
  for (int c = 0; c < 6; ++c) {
    fadedDigitPictures_[static_cast<size_t>(c)].reset(
        MakeTintedImage(Picture(pic::kDigitFont), Vexa::Color(255, 255, 255, (6 - c) * 255 / 7)));
    if (fadedDigitPictures_[static_cast<size_t>(c)])
      fadedDigitFonts_[static_cast<size_t>(c)] =
          std::make_unique<Vexa::ImageFont>(*digitFont_, fadedDigitPictures_[static_cast<size_t>(c)].get());
  }
  ++loadingDone_;

  // The bonus bar from red (empty) to green (full), and white for its flashing.
  for (int c = 0; c < 24; ++c)
    barPictures_[static_cast<size_t>(c)].reset(
        MakeTintedImage(Picture(pic::kTimerBar), Vexa::Color(Vexa::HSLToRGB(c * 85 / 23, 255, 128))));
  barPictures_[24].reset(MakeTintedImage(Picture(pic::kTimerBar), Vexa::Color::White));

  // Each gem in six shrinking sizes, centred in its 49 x 49 square.
  for (int g = 0; g < 7; ++g) {
    for (int k = 0; k < 6; ++k) {
      const int s = static_cast<int>(49 * (1 - (k + 1) / 7.0)) | 1;
      auto image = std::make_unique<Vexa::MemoryImage>(&MemoryImages());
      image->Create(49, 49);
      if (Vexa::Image* sheet = Picture(pic::kGemSheet)) {
        Vexa::Graphics gr(image.get());
        gr.DrawImageStretched(sheet, Vexa::Rect((49 - s) / 2, (49 - s) / 2, s, s), Vexa::Rect(2, 104 * g, 49, 49));
      }
      image->ScanTransparency();
      shrunkGems_[static_cast<size_t>(g)][static_cast<size_t>(k)] = std::move(image);
    }
    ++loadingDone_;
  }
  PrepareAdditiveRuns(Picture(pic::kWhirlpool));
  PrepareAlphaRuns(Picture(pic::kWhirlpoolMask));
}

// --- what the board and the screens draw with

Vexa::Image* WinQorApp::Picture(int number) { return GetPicture(number); }

Vexa::DDImage* WinQorApp::GetPicture(int number) const {
  return number >= 0 && number < kPictureCount ? pictures_[static_cast<size_t>(number)].get() : nullptr;
}

Vexa::Image* WinQorApp::ShrunkGem(int color, int stage) const {
  if (color < 0 || color >= 7 || stage < 0 || stage >= 6) return nullptr;
  return shrunkGems_[static_cast<size_t>(color)][static_cast<size_t>(stage)].get();
}

Vexa::Image* WinQorApp::BarPicture(int index) const {
  return index >= 0 && index < 25 ? barPictures_[static_cast<size_t>(index)].get() : nullptr;
}

Vexa::Font* WinQorApp::DigitFont() const { return digitFont_.get(); }
Vexa::Font* WinQorApp::FadedDigitFont(int index) const {
  return index >= 0 && index < 6 ? fadedDigitFonts_[static_cast<size_t>(index)].get() : nullptr;
}
Vexa::Font* WinQorApp::ScoreFont() { return scoreFont_.get(); }
Vexa::Font* WinQorApp::TitleFont() { return titleFont_.get(); }
Vexa::Font* WinQorApp::TextFont() { return textFont_.get(); }
Vexa::Font* WinQorApp::BannerFont() const { return bannerFont_.get(); }

Vexa::ButtonWidget* WinQorApp::GetButton(int id) const {
  for (const auto& b : buttons_) {
    if (b->GetId() == id) return b.get();
  }
  return nullptr;
}

// --- the main screen and the boards

void WinQorApp::ShowMainScreen() {
  if (!titleScreen_) return;
  if (Vexa::MusicInterface* music = GetMusicInterface()) music->FadeOut(kMusicTitle);
  GetWidgetManager()->RemoveWidget(titleScreen_);
  DeferWidgetDeletion(titleScreen_);
  titleScreen_ = nullptr;
  MakeMainButtons();
  SetTimedMode(false, true);
  if (SavedGame().Exists()) {
    OpenDialog(dialog::kContinueGame, true, "Continue Old Game?",
               "Do you want to continue your last game? Your position was saved when you quit. If you do "
               "not continue now, that game will be lost.",
               "", Vexa::DIALOG_BUTTONS_YES_NO);
  }
}

void WinQorApp::MakeMainButtons() {
  for (const MainButtonLayout& layout : kMainButtons) {
    auto b = std::make_unique<Vexa::ButtonWidget>(layout.id, this);
    b->Resize(layout.rect);
    if (layout.over >= 0) b->SetOverImage(Picture(layout.over));
    b->SetDownImage(Picture(layout.down));
    b->SetWantsFingerCursor(true);
    b->SetMargins(layout.id == button::kHint ? Vexa::Margins(-16, -8, -16, -8) : Vexa::Margins(1, 1, 3, 3));
    GetWidgetManager()->AddWidget(b.get());
    if (layout.id == button::kNormalMode) normalButton_ = b.get();
    if (layout.id == button::kTimedMode) timedButton_ = b.get();
    buttons_.push_back(std::move(b));
  }
}

void WinQorApp::NewBoard() {
  Vexa::WidgetManager* wm = GetWidgetManager();
  if (gameOverScreen_) {
    gameOverScreen_->RemoveFromManager(*wm);
    DeferWidgetDeletion(gameOverScreen_);
    gameOverScreen_ = nullptr;
  }
  if (board_) {
    wm->RemoveWidget(board_);
    DeferWidgetDeletion(board_);
    board_ = nullptr;
  }
  board_ = new Board(*this, timedMode_);
  board_->Resize(0, 0, kScreenWidth, kScreenHeight);
  wm->AddWidget(board_);
  wm->SendToBack(board_);
  wm->SetFocus(board_);
  if (Vexa::MusicInterface* music = GetMusicInterface()) {
    music->FadeOut(timedMode_ ? kMusicNormal : kMusicTimed);
    music->FadeIn(timedMode_ ? kMusicTimed : kMusicNormal);
  }
}

void WinQorApp::SetTimedMode(bool timed, bool makeNewBoard) {
  timedMode_ = timed;
  if (normalButton_) {
    normalButton_->SetNormalImage(timed ? nullptr : Picture(pic::kNormalChosen));
    normalButton_->MarkDirty();
  }
  if (timedButton_) {
    timedButton_->SetNormalImage(timed ? Picture(pic::kTimedChosen) : nullptr);
    timedButton_->MarkDirty();
  }
  if (makeNewBoard) NewBoard();
}

void WinQorApp::OpenBeginnerHint() {
  Vexa::Dialog* d = OpenDialog(dialog::kBeginnerHint, false, "", "Swap adjacent gems to create rows of 3 or more!",
                               "", Vexa::DIALOG_BUTTONS_NONE);
  if (!d) return;
  d->SetContentInsets(Vexa::Margins(16, 24, 16, 24));
  PlaceDialog(d, 201, 38, 418);
}

// --- settings

void WinQorApp::SaveSettings() {
  VexaApp::SaveSettings();
  if (platform::SettingsStore* store = Settings(); store && !lastScoreName_.empty())
    store->WriteString("LastScoreName", lastScoreName_);
}

void WinQorApp::LoadSettings() {
  VexaApp::LoadSettings();
  platform::SettingsStore* store = Settings();
  if (!store) return;
  if (auto v = store->ReadString("LastScoreName")) lastScoreName_ = *v;
  if (auto v = store->ReadString("ReferId")) referId_ = v->substr(0, 256);
  if (auto v = store->ReadNumber("NoTessLink")) noLink_ = *v != 0;
  if (auto v = store->ReadString("UpdateHost"); v && !v->empty()) updateHost_ = *v;
}

}  // namespace winqor
