#include "reversi/ui/about_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "platform/message_box.h"
#include "reversi/ui/reversi_dialog.h"

namespace pendrio {

std::string WebSiteAddress(const platform::SettingsStore& settings) {
  return settings.ReadString("WebSite").value_or(kDefaultWebSite);
}

AboutDialog::AboutDialog(const Pictures& pictures, platform::Launcher& launcher, std::string webSite, QWidget* parent)
    : QDialog(parent), launcher_(launcher), webSite_(std::move(webSite)) {
  setObjectName("about");
  setWindowTitle("About Pendrio 1.0");

  auto* icon = new QLabel(this);
  icon->setPixmap(pictures.icon.pixmap(32, 32));
  auto* logo = new QLabel(this);
  logo->setPixmap(pictures.logo);
  auto* release = new QLabel("Pendrio Release1.0", this);
  auto* notice = new QLabel("Copyright (C) Carvo Team. All rights reserved.", this);
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("ok");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* site = new QPushButton("Carvo Team Web Site for latest release !", this);
  site->setObjectName("webSite");
  site->setAutoDefault(false);
  connect(site, &QPushButton::clicked, this, [this] { OnWebSite(); });

  auto* grid = new QGridLayout(this);
  grid->addWidget(icon, 0, 0, Qt::AlignCenter);
  grid->addWidget(release, 0, 1);
  grid->addWidget(ok, 0, 2);
  grid->addWidget(notice, 1, 1, 1, 2);
  grid->addWidget(logo, 2, 0, Qt::AlignCenter);
  grid->addWidget(site, 2, 1, 1, 2);
  grid->setColumnStretch(1, 1);
  setFixedSize(sizeHint());
}

void AboutDialog::OnWebSite() {
  if (!launcher_.Open(webSite_))
    platform::ShowMessageBox(MessageTitle(), "Cannot open the web site " + webSite_);
}

}  // namespace pendrio
