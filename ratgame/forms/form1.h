#pragma once
// Form1, the main form: the house with its two rat strips, the value labels, the menus and the
// game timers. It is the game's host: it draws the game's state after every event and opens the
// boxes and forms the game asks for.
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>

#include <array>

#include "ratgame/forms/services.h"
#include "ratgame/forms/widgets.h"
#include "ratgame/game.h"
#include "ratgame/game_timers.h"

namespace quirapo {

class Board;
class Form2;
class Form3;
class Frmpassa;

class Form1 final : public QMainWindow, public GameHost {
 public:
  // Form1's load: the timers' intervals, phase 1 and the records table.
  explicit Form1(Services& services);
  ~Form1() override;

  // Shows the form centred when the screen has room for it, else maximised.
  void ShowAsLoaded();
  // Brings every control up to the game's state.
  void Render();
  Game& game() { return game_; }

  // GameHost
  void PlaySound(Sound sound) override;
  void ShowMessage(const std::string& title, const std::string& text) override;
  std::string AskName(const std::string& title, const std::string& prompt) override;
  void ShowShop() override;
  void ShowRecords() override;
  void TimersChanged() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildBoard();
  void BuildMenus();
  void ShowCredits();
  void OpenHelp();
  const QPixmap& RatPixmap(RatPicture picture) const;

  Services& services_;
  Game game_;
  GameTimers timers_;

  Board* board_ = nullptr;
  std::array<MouseLabel*, 2> pictures_{};  // Picture1, Picture2
  std::array<MouseLabel*, 2> rats_{};      // Image1, Image2
  MouseLabel* image3_ = nullptr;
  MouseLabel* label1_ = nullptr;   // seconds left
  MouseLabel* label2_ = nullptr;   // hits
  MouseLabel* label3_ = nullptr;   // entered
  MouseLabel* label4_ = nullptr;   // ammunition
  MouseLabel* label6_ = nullptr;   // "Entraram"
  MouseLabel* label9_ = nullptr;   // "Pause"
  MouseLabel* label11_ = nullptr;  // money

  QPixmap outside_, inside_, hole_, vivo_, volta_, morto_, mortovolta_;
  std::array<int, 2> shownPicture_{-1, -1};
  int shownBackground_ = -1;

  QPointer<Frmpassa> shop_;
  QPointer<Form2> records_;
  QPointer<Form3> credits_;
};

}  // namespace quirapo
