#include "matchthree/game/board.h"

#include "framework/graphics/dd_image.h"
#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "framework/sound/sound_manager.h"
#include "matchthree/game/winqor_app.h"

namespace winqor {
namespace {

// The whirlpool's looping sound: one instance of the sound manager, released with this object.
class ManagedLoop final : public LoopingSound {
 public:
  explicit ManagedLoop(std::shared_ptr<Vexa::SoundInstance> instance) : instance_(std::move(instance)) {}
  ~ManagedLoop() override { instance_->Release(); }
  void PlayLooping() override { instance_->Play(true, false); }
  void SetVolume(double volume) override { instance_->SetVolume(volume); }

 private:
  std::shared_ptr<Vexa::SoundInstance> instance_;
};

// The level backgrounds' tints, by level mod 4.
const Vexa::Color kLevelTints[4] = {{102, 82, 70}, {130, 72, 72}, {72, 130, 72}, {72, 72, 130}};

}  // namespace

Board::Board(WinQorApp& app, bool timed) : app_(app) {
  background_ = std::make_unique<Vexa::DDImage>(app.GetDDInterface());
  background_->Create(kScreenWidth, kScreenHeight);
  nextBackground_ = std::make_unique<Vexa::DDImage>(app.GetDDInterface());
  nextBackground_->Create(kScreenWidth, kScreenHeight);
  // The background is translucent (its tinted tiles end at alpha 254), so every whole draw blends
  // a trace of the last picture in; a few whole draws after a change settle every pixel before a
  // part alone, such as the beginner arrow's, is drawn again.
  SetWholeDrawsToSettle(3);
  // The rules build the first level's background through the host while they are made.
  logic_ = std::make_unique<BoardLogic>(*this, app.Random(), app.GameClock(), app.Difficulty(), timed);
}

Board::~Board() {
  // Dialog 9 is this board's only while its beginner hint is shown.
  if (logic_ && logic_->beginnerHintShown) app_.CloseDialog(dialog::kBeginnerHint);
}

void Board::Update() { logic_->Update(); }

void Board::MouseMove(int x, int y) { logic_->MouseMove(x, y); }

void Board::HoverEnd() {
  Widget::HoverEnd();
  logic_->HoverEnd();
}

void Board::MouseDown(int x, int y, int clicks) {
  Widget::MouseDown(x, y, clicks);
  logic_->MouseDown(x, y, clicks);
}

void Board::MoveWhilePressed(int x, int y) { logic_->MoveWhilePressed(x, y); }

void Board::KeyChar(char c) { logic_->KeyChar(c); }

void Board::PlaySound(int id, int pan) { app_.PlaySoundOnce(id, pan); }

std::unique_ptr<LoopingSound> Board::NewSoundInstance(int id) {
  Vexa::SoundManager* sounds = app_.GetSoundManager();
  if (!sounds) return nullptr;
  std::shared_ptr<Vexa::SoundInstance> instance = sounds->AllocateInstance(id);
  if (!instance) return nullptr;
  return std::make_unique<ManagedLoop>(std::move(instance));
}

void Board::BuildNextBackground(int level) {
  Vexa::Graphics g(nextBackground_.get());
  Vexa::Image* textures = app_.Picture(pic::kCheckerTextures);
  const int texture = level % 5;
  const Vexa::Color& tint = kLevelTints[level % 4];
  std::unique_ptr<Vexa::DDImage> cut[2];
  std::unique_ptr<Vexa::MemoryImage> tiles[2];
  for (int i = 0; i < 2; ++i) {
    if (textures) cut[i].reset(app_.CopyImage(textures, Vexa::Rect(102 * texture + 51 * i, 0, 51, 51)));
    if (cut[i]) tiles[i].reset(app_.MakeTintedImage(cut[i].get(), tint));
  }
  for (int r = -1; r <= 8; ++r) {
    for (int c = -1; c <= 8; ++c) {
      Vexa::MemoryImage* tile = tiles[(r + c + 2) % 2].get();
      if (tile) g.DrawImage(tile, 51 * c + 202, 51 * r + 16);
    }
  }
  if (Vexa::Image* frame = app_.Picture(pic::kFrame)) g.DrawImage(frame, 0, 0);
}

void Board::ShowNextBackground() {
  Vexa::Graphics g(background_.get());
  g.DrawImage(nextBackground_.get(), 0, 0);
  Widget::MarkDirty();
}

void Board::CopyNextBackgroundStrip(int y, int height) {
  Vexa::Graphics g(background_.get());
  g.DrawImageRect(nextBackground_.get(), 0, y, Vexa::Rect(0, y, kScreenWidth, height));
}

int Board::DigitFontAscent() const {
  Vexa::Font* font = app_.DigitFont();
  return font ? font->GetAscent() : 0;
}

void Board::OpenBeginnerHint() { app_.OpenBeginnerHint(); }

void Board::CloseBeginnerHint() { app_.CloseDialog(dialog::kBeginnerHint); }

bool Board::BeginnerHintWanted() const { return app_.BeginnerHintWanted(); }

void Board::ClearBeginnerHintWish() { app_.ClearBeginnerHintWish(); }

int Board::GamesPlayed() const { return app_.GamesPlayed(); }

void Board::CountGamePlayed() { app_.CountGamePlayed(); }

void Board::StartNewBoard() { app_.NewBoard(); }

void Board::ShowGameOver() { app_.ShowGameOver(); }

}  // namespace winqor
