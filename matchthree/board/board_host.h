#pragma once
// What the board's rules need from the widget and the application around them. The board widget
// implements it; tests implement it with a recorder, so that every rule runs headless.
#include <memory>
#include <string>

namespace winqor {

// One playing instance of a sound (the whirlpool's loop); released when destroyed.
class LoopingSound {
 public:
  virtual ~LoopingSound() = default;
  virtual void PlayLooping() = 0;
  virtual void SetVolume(double volume) = 0;  // 0..1
};

class BoardHost {
 public:
  virtual ~BoardHost() = default;

  // The widget's update counter: `AdvanceUpdateCount` is the widget base's update (one more);
  // the counter therefore counts only updates in which the board was not paused.
  virtual void AdvanceUpdateCount() = 0;
  virtual int UpdateCount() const = 0;
  virtual void MarkDirty() = 0;
  // Only the beginner hint's arrow moved, or only the hint button's glow changed: the widget may draw
  // just that part again.
  virtual void MarkBeginnerArrowDirty() = 0;
  virtual void MarkHintPulseDirty() = 0;

  // Sounds: a sound played once through the application, panned (0 = centred).
  virtual void PlaySound(int id, int pan) = 0;
  // A new instance of a loaded sound, or null when there is none (no sound device, no free slot).
  virtual std::unique_ptr<LoopingSound> NewSoundInstance(int id) = 0;

  // Pictures: a banner with this text starts (the widget renders its text picture); the level
  // background of `level` is built into the next background; the next background is copied whole
  // into the shown one; or one strip of it (full width, `height` lines from `y`).
  virtual void BannerStarted(const std::string& text) = 0;
  virtual void BuildNextBackground(int level) = 0;
  virtual void ShowNextBackground() = 0;
  virtual void CopyNextBackgroundStrip(int y, int height) = 0;
  virtual int DigitFontAscent() const = 0;

  // Dialog 9, the beginner hint (not modal).
  virtual void OpenBeginnerHint() = 0;
  virtual void CloseBeginnerHint() = 0;

  // The application.
  virtual bool BeginnerHintWanted() const = 0;
  virtual void ClearBeginnerHintWish() = 0;
  virtual int GamesPlayed() const = 0;
  virtual void CountGamePlayed() = 0;
  // A new board replaces this one. The application must only queue the old board for deletion:
  // the rules return at once after this call and touch nothing more.
  virtual void StartNewBoard() = 0;
  // The explosion ended: the application shows the game-over screen.
  virtual void ShowGameOver() = 0;
};

}  // namespace winqor
