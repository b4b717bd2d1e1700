#pragma once
// "About Pendrio 1.0": the program's release, a legal line and the button to the makers' site.
#include <QDialog>
#include <string>

#include "platform/launcher.h"
#include "platform/settings.h"
#include "reversi/ui/pictures.h"

namespace pendrio {

// Where the makers' page is: the setting "WebSite" of the key "Carvo Team\\Pendrio".
inline constexpr char kSettingsKey[] = "Carvo Team\\Pendrio";
inline constexpr char kDefaultWebSite[] = "https://carvo-team.example/pendrio/";
std::string WebSiteAddress(const platform::SettingsStore& settings);

class AboutDialog final : public QDialog {
 public:
  AboutDialog(const Pictures& pictures, platform::Launcher& launcher, std::string webSite, QWidget* parent);

  // Button 115: the makers' web page in the system's browser.
  void OnWebSite();

 private:
  platform::Launcher& launcher_;
  std::string webSite_;
};

}  // namespace pendrio
