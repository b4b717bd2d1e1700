#pragma once
// Form4, the splash form the program starts with: at the first tick of its 80 ms timer the main
// form is loaded, at the second it is shown and the splash goes.
#include <QDialog>

#include <functional>

#include "ratgame/forms/services.h"

namespace quirapo {

class Form4 final : public QDialog {
 public:
  Form4(const Services& services, std::function<void()> loadMain, std::function<void()> showMain);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  static constexpr uint32_t kTickMs = 80;
  void Tick();

  std::function<void()> loadMain_;
  std::function<void()> showMain_;
  ScheduledTimer timer_;  // Timer1
  int32_t splashTicks_ = 0;
};

}  // namespace quirapo
