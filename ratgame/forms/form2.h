#pragma once
// Form2, the records form: the ten places with the new entry in yellow. Closing it in any way
// hands back to the game (its clock restarts).
#include <QDialog>

#include <array>
#include <functional>

#include "ratgame/forms/widgets.h"
#include "ratgame/game.h"

namespace quirapo {

class Form2 final : public QDialog {
 public:
  Form2(const Game& game, std::function<void()> onClosed);
  // Form2's load: centred, the table and the highlighted place.
  void Fill();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  const Game& game_;
  std::function<void()> onClosed_;
  std::array<MouseLabel*, kRecordPlaces> names_{};
  std::array<MouseLabel*, kRecordPlaces> scores_{};
};

}  // namespace quirapo
