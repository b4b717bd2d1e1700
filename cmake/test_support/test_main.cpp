// The main function of every test program: no display and no sound card are needed, so SDL gets
// its dummy drivers and Qt its offscreen platform unless the caller chose otherwise.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

// Weak, so that a test program that needs other sanitizer settings can define its own.
extern "C" __attribute__((weak)) const char* __asan_default_options() { return "detect_leaks=1:abort_on_error=0"; }
extern "C" __attribute__((weak)) const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
