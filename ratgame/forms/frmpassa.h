#pragma once
// Frmpassa, the ammunition shop between the phases. Holding an arrow buys or sells a bullet on
// every tick of its 10 ms timer; "Continuar" or the close box goes on to phase 2.
#include <QDialog>
#include <QLineEdit>

#include <functional>

#include "ratgame/forms/services.h"
#include "ratgame/forms/widgets.h"
#include "ratgame/game.h"

namespace quirapo {

class Frmpassa final : public QDialog {
 public:
  Frmpassa(Game& game, const Services& services, std::function<void()> onLeft);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Show();

  Game& game_;
  std::function<void()> onLeft_;
  ScheduledTimer timer_;  // Timer1, 10 ms while the form exists
  MouseLabel* label9_ = nullptr;   // balance
  MouseLabel* label10_ = nullptr;  // ammunition
  QLineEdit* text1_ = nullptr;     // bullets bought
  QLineEdit* text2_ = nullptr;     // price
};

}  // namespace quirapo
