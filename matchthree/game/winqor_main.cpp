// The program entry of the match-three game: the crash reporter, then the application's
// initialisation, run loop and shutdown. The command line is not read.
#include "framework/crash/crash_reporter.h"
#include "matchthree/game/winqor_app.h"
#include "platform/display_check.h"
#include "platform/folders.h"

int main() {
  if (!platform::CanReachDisplay("winqor", platform::WindowToolkit::Sdl)) return 1;
  Vexa::CrashReporterOptions crash;
  crash.program = platform::ProgramName();  // the data folder is named after the program file
  // The build lays the crash viewer out in the tools folder beside the games' folders.
  crash.viewerPath = platform::JoinPath(platform::ProgramFolder(), "../tools/vexa_crash_viewer");
  Vexa::InstallCrashReporter(crash);
  {
    winqor::WinQorApp app;
    app.Init();
    app.Start();
    app.Shutdown();
  }
  Vexa::RemoveCrashReporter();
  return 0;
}
