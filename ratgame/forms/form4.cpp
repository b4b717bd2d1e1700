#include "ratgame/forms/form4.h"

#include "ratgame/forms/form3.h"
#include "ratgame/forms/widgets.h"

namespace quirapo {

Form4::Form4(const Services& services, std::function<void()> loadMain, std::function<void()> showMain)
    : loadMain_(std::move(loadMain)),
      showMain_(std::move(showMain)),
      timer_(services.timers, kTickMs, TimerPace::Exact, [this] { Tick(); }) {
  SetUpForm(this, "Form4", "Quirapo Versão 1.0", 4470, 3495, false, Qt::white);

  struct Picture {
    const char* name;
    const char* file;
    QRect place;
  };
  const Picture pictures[] = {{"Image1", "logo.png", {10, 10, 140, 50}},
                              {"Image2", "rato.png", {196, 12, 82, 48}},
                              {"Image3", "queijo.png", {116, 66, 64, 48}}};
  for (const Picture& p : pictures) {
    auto* label = new MouseLabel(this, p.name);
    label->setPixmap(LoadPicture(services.programFolder, p.file));
    label->setGeometry(p.place);
  }
  TextLabel(this, "Label2", kMakersLine)->setGeometry(10, 130, 270, 20);
  LegalNoticeLabel(this, {10, 160, 270, 18});

  CentreOnScreen(this);
}

void Form4::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (splashTicks_ == 0 && !timer_.IsActive()) timer_.Start();
}

void Form4::Tick() {
  if (splashTicks_ == 0) {
    ++splashTicks_;
    loadMain_();
    return;
  }
  timer_.Stop();
  ++splashTicks_;
  showMain_();
  close();
}

}  // namespace quirapo
