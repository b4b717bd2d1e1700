// quirapo: the rat-shooting game.
#include <QApplication>
#include <QIcon>
#include <SDL.h>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/display_check.h"
#include "platform/folders.h"
#include "platform/launcher.h"
#include "platform/message_box.h"
#include "platform/names.h"
#include "platform/qt_message_box.h"
#include "ratgame/audio_sound_player.h"
#include "ratgame/forms/program.h"
#include "ratgame/forms/timer_driver.h"
#include "ratgame/random_source.h"

int main(int argc, char** argv) {
  if (!platform::CanReachDisplay("quirapo", platform::WindowToolkit::Qt)) return 1;
  // Qt owns the process's signals: SDL must not turn SIGINT and SIGTERM into events nobody reads.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  QApplication app(argc, argv);
  platform::SetMessageBoxBackend(std::make_unique<platform::QtMessageBox>());

  std::string folder = platform::ProgramFolder();
  app.setWindowIcon(QIcon(QString::fromStdString(platform::ResolveName(folder, "Figuras\\quirapo.png"))));
  std::string data = platform::EnsureDataFolder("quirapo");
  if (data.empty()) data = platform::DataFolder("quirapo");

  platform::SystemClock clock;
  quirapo::TimerSchedule timers(clock);
  quirapo::TimerDriver timerDriver(timers);
  quirapo::ClockSeededRandom random(clock);
  std::unique_ptr<platform::AudioDevice> audio = platform::OpenAudioDevice();
  quirapo::AudioSoundPlayer sounds(*audio, folder);
  platform::SystemLauncher launcher({folder});
  quirapo::Services services{clock,    timers, random, sounds, launcher,
                             folder,   platform::JoinPath(data, "highrat.dat"), quirapo::kWebPage};

  quirapo::Program program(services);
  program.Start();
  return app.exec();
}
