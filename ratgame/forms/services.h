#pragma once
// What the forms are given from outside: the clock, the timers, the random generator, the sounds,
// the launcher for help and the web page, and the folders.
#include <string>

#include "platform/clock.h"
#include "platform/launcher.h"
#include "ratgame/random_source.h"
#include "ratgame/sound.h"
#include "ratgame/timer_schedule.h"

namespace quirapo {

struct Services {
  platform::Clock& clock;
  TimerSchedule& timers;  // every form's timers, on `clock`
  RandomSource& random;
  SoundPlayer& sounds;
  platform::Launcher& launcher;
  std::string programFolder;  // pictures, sounds, help
  std::string recordsPath;    // "highrat.dat" in the data folder
  std::string webPage;        // the makers' web page of the credits form
};

// The web page the credits form's link opens.
inline constexpr const char* kWebPage = "https://example.com/brinvel/";

}  // namespace quirapo
