#include "ratgame/forms/frmpassa.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QPushButton>

namespace quirapo {

Frmpassa::Frmpassa(Game& game, const Services& services, std::function<void()> onLeft)
    : game_(game),
      onLeft_(std::move(onLeft)),
      timer_(services.timers, Shop::kTickMs, TimerPace::Exact, [this] {
        if (game_.ShopTick()) Show();
      }) {
  SetUpForm(this, "Frmpassa", "Quirapo", 7110, 3885, true);
  const GameState& s = game_.state();

  auto text = [](QWidget* parent, const char* name, const QString& caption, int x, int y, int w) {
    MouseLabel* label = TextLabel(parent, name, caption);
    label->setGeometry(x, y, w, 20);
    return label;
  };
  text(this, "Label1",
       QString("Entraram %1 ratos na casa, que devem ser eliminados").arg(s.enteredCount), 12, 8, 440);
  text(this, "Label2", QString("Voce tem munição para mais %1 tiros").arg(s.ammo), 12, 28, 440);
  text(this, "Label3", "Se desejar pode comprar agora mais munições .", 12, 50, 440);

  auto* frame2 = new QGroupBox(this);
  frame2->setObjectName("Frame2");
  frame2->setGeometry(12, 76, 190, 90);
  text(frame2, "Label4", "Saldo R$", 10, 22, 80);
  label9_ = text(frame2, "Label9", QString::number(s.money), 100, 22, 80);
  text(frame2, "Label5", "Munição", 10, 54, 80);
  label10_ = text(frame2, "Label10", QString::number(s.ammo), 100, 54, 80);

  auto* frame1 = new QGroupBox(this);
  frame1->setObjectName("Frame1");
  frame1->setGeometry(214, 76, 230, 90);
  text(frame1, "Label7", "Quantia", 10, 22, 70);
  text(frame1, "Label8", "Preço  R$", 10, 54, 70);
  auto box = [frame1](const char* name, int y) {
    auto* edit = new QLineEdit("0", frame1);
    edit->setObjectName(name);
    edit->setEnabled(false);
    edit->setGeometry(84, y, 60, 24);
    return edit;
  };
  text1_ = box("Text1", 20);
  text2_ = box("Text2", 52);
  const char* arrowNames[2] = {"Image1", "Image2"};
  const char* arrowPictures[2] = {"seta_cima.png", "seta_baixo.png"};
  for (int i = 0; i < 2; ++i) {
    auto* arrow = new MouseLabel(frame1, arrowNames[i]);
    arrow->setPixmap(LoadPicture(services.programFolder, arrowPictures[i], {24, 24}));
    arrow->setGeometry(170, 20 + i * 34, 24, 24);
    int direction = i == 0 ? +1 : -1;
    arrow->onPress = [this, direction] {
      if (game_.shop()) game_.shop()->Press(direction);
    };
    arrow->onRelease = [this] {
      if (game_.shop()) game_.shop()->Release();
    };
  }
  text(this, "Label6", "Uma bala por 1 Real", 214, 176, 230);

  auto* next = new QPushButton("Continuar", this);
  next->setObjectName("Command1");
  next->setGeometry(12, 172, 120, 30);
  connect(next, &QPushButton::clicked, this, &QDialog::close);

  timer_.Start();
  CentreOnScreen(this);
}

void Frmpassa::Show() {
  const Shop& shop = *game_.shop();
  text1_->setText(QString::number(shop.bought()));
  text2_->setText(QString::number(shop.price()));
  label9_->setText(QString::number(shop.balance()));
  label10_->setText(QString::number(shop.ammo()));
}

void Frmpassa::closeEvent(QCloseEvent* event) {
  timer_.Stop();
  event->accept();
  game_.LeaveShop();
  if (onLeft_) onLeft_();
}

}  // namespace quirapo
