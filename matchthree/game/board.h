#pragma once
// The widget the game is played on: it covers the window behind every other widget, forwards the
// fixed 10 ms updates and the input to the board's rules (`BoardLogic`), carries out what the
// rules ask of their host (sounds, backgrounds, the banner's picture, dialog 9, a new board, the
// game-over screen) and draws the board with all its effects.
#include <memory>
#include <string>
#include <vector>

#include "framework/widgets/widget.h"
#include "matchthree/board/board_host.h"
#include "matchthree/board/board_logic.h"

namespace Vexa {
class DDImage;
class MemoryImage;
}  // namespace Vexa

namespace winqor {

class WinQorApp;

class Board : public Vexa::Widget, public BoardHost {
 public:
  Board(WinQorApp& app, bool timed);
  ~Board() override;

  BoardLogic& Logic() { return *logic_; }
  const BoardLogic& Logic() const { return *logic_; }

  // --- Widget
  void Update() override;
  void Draw(Vexa::Graphics* g) override;
  void MouseMove(int x, int y) override;
  void HoverEnd() override;
  void MouseDown(int x, int y, int clicks) override;
  void MoveWhilePressed(int x, int y) override;
  void KeyChar(char c) override;

  // --- BoardHost
  void AdvanceUpdateCount() override { Widget::Update(); }
  int UpdateCount() const override { return Widget::UpdateCount(); }
  void MarkDirty() override { Widget::MarkDirty(); }
  void MarkBeginnerArrowDirty() override;
  void MarkHintPulseDirty() override;
  void PlaySound(int id, int pan) override;
  std::unique_ptr<LoopingSound> NewSoundInstance(int id) override;
  void BannerStarted(const std::string& text) override;
  void BuildNextBackground(int level) override;
  void ShowNextBackground() override;
  void CopyNextBackgroundStrip(int y, int height) override;
  int DigitFontAscent() const override;
  void OpenBeginnerHint() override;
  void CloseBeginnerHint() override;
  bool BeginnerHintWanted() const override;
  void ClearBeginnerHintWish() override;
  int GamesPlayed() const override;
  void CountGamePlayed() override;
  void StartNewBoard() override;
  void ShowGameOver() override;

  // The banner's wave for the current frame, into its picture.
  void RenderBigTextWave();
  Vexa::MemoryImage* BigTextWave() const { return bigTextWave_.get(); }
  Vexa::DDImage* Background() const { return background_.get(); }

 private:
  void DrawGems(Vexa::Graphics& g);
  void DrawSparkles(Vexa::Graphics& g);
  void DrawSelection(Vexa::Graphics& g);
  void DrawFloatingTexts(Vexa::Graphics& g);
  void DrawBeginnerHint(Vexa::Graphics& g);
  // The column the beginner arrow points at: the second gem's once the first is selected.
  int BeginnerArrowColumn() const;
  void DrawWipe(Vexa::Graphics& g);
  void DrawBanner(Vexa::Graphics& g);
  void DrawPauseScreen(Vexa::Graphics& g);
  void DrawDisplays(Vexa::Graphics& g);

  WinQorApp& app_;
  std::unique_ptr<Vexa::DDImage> background_;
  std::unique_ptr<Vexa::DDImage> nextBackground_;
  std::unique_ptr<Vexa::MemoryImage> bigTextImage_;
  std::unique_ptr<Vexa::MemoryImage> bigTextWave_;
  // The banner's text by columns, and the wave by columns before it goes into rows (banner_wave.h).
  std::vector<uint32_t> bigTextColumns_;
  std::vector<uint32_t> waveColumns_;
  std::unique_ptr<BoardLogic> logic_;
};

}  // namespace winqor
