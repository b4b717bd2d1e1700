#pragma once
// Form4, the splash form the program starts with: at the first tick of its 80 ms timer the main
// form is loaded, at the second it is shown and the splash goes.
#include <QDialog>
#include <QTimer>

#include <functional>

#include "ratgame/forms/services.h"

namespace quirapo {

class Form4 final : public QDialog {
 public:
  Form4(const Services& services, std::function<void()> loadMain, std::function<void()> showMain);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Tick();

  std::function<void()> loadMain_;
  std::function<void()> showMain_;
  QTimer* timer_ = nullptr;
  int32_t splashTicks_ = 0;
};

}  // namespace quirapo
