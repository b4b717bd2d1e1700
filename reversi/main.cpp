// pendrio: the welcome picture for three seconds, then the main dialog until it closes.
#include <QApplication>
#include <memory>

#include "platform/display_check.h"
#include "platform/folders.h"
#include "platform/launcher.h"
#include "platform/qt_message_box.h"
#include "platform/settings.h"
#include "reversi/ui/about_dialog.h"
#include "reversi/ui/reversi_dialog.h"
#include "wintools/carvotools.h"

namespace pendrio {

class ReversiApp {
 public:
  int InitInstance(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::SetMessageBoxBackend(std::make_unique<platform::QtMessageBox>());
    CreateWelcomeBitmap(&app, 3, nullptr);

    const std::string folder = platform::ProgramFolder();
    platform::SystemLauncher launcher({folder});
    DialogSetup setup;
    setup.folder = folder;
    setup.webSite = WebSiteAddress(platform::SettingsStore(kSettingsKey));
    {
      ReversiDialog dialog(std::move(setup), launcher);
      dialog.exec();
    }
    platform::SetMessageBoxBackend(nullptr);
    return 0;
  }
};

}  // namespace pendrio

static pendrio::ReversiApp theApp;

int main(int argc, char** argv) {
  if (!platform::CanReachDisplay("pendrio", platform::WindowToolkit::Qt)) return 1;
  return theApp.InitInstance(argc, argv);
}
