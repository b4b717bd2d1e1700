#include "ratgame/forms/form3.h"

#include <QPushButton>

namespace quirapo {

Form3::Form3(const Services& services) {
  SetUpForm(this, "Form3", "Creditos", 3780, 3180, false, Qt::white);
  setMouseTracking(true);

  auto* logo = new MouseLabel(this, "Image1");
  logo->setPixmap(LoadPicture(services.programFolder, "logo.png"));
  logo->setGeometry(8, 8, 140, 50);
  auto* rat = new MouseLabel(this, "Image2");
  rat->setPixmap(LoadPicture(services.programFolder, "rato.png"));
  rat->setGeometry(156, 10, 82, 48);
  TextLabel(this, "Label2", kMakersLine)->setGeometry(8, 68, 230, 20);

  link_ = TextLabel(this, "Label3", "Visite nosso WebSite");
  link_->setStyleSheet("color: blue;");
  link_->setGeometry(8, 92, 230, 20);
  link_->setCursor(Qt::PointingHandCursor);
  link_->setMouseTracking(true);
  link_->onMove = [this] { SetLinkBold(true); };
  std::string page = services.webPage;
  platform::Launcher& launcher = services.launcher;
  link_->onPress = [&launcher, page] { launcher.Open(page); };  // a failure is ignored

  LegalNoticeLabel(this, {8, 116, 230, 18});

  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("Command1");
  QFont bold = ok->font();
  bold.setBold(true);
  bold.setItalic(true);
  ok->setFont(bold);
  ok->setGeometry(width() / 2 - 35, height() - 38, 70, 28);
  connect(ok, &QPushButton::clicked, this, &QDialog::close);
  CentreOnScreen(this);
}

void Form3::SetLinkBold(bool bold) {
  QFont font = link_->font();
  if (font.bold() == bold) return;
  font.setBold(bold);
  link_->setFont(font);
}

void Form3::mouseMoveEvent(QMouseEvent* event) {
  SetLinkBold(false);
  QDialog::mouseMoveEvent(event);
}

}  // namespace quirapo
