#include "brickgame/input/kernel_input.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "brickgame/input/sdl_input_device.h"

namespace glendrix {
namespace {

// The main form as the input callback sees it; it records what the step asked for.
struct FakeHost : IKernelInputHost {
  SdlInputDevice device;
  uint8_t state = 0;
  bool running = false, paddle = true, vertical = false, special = false;
  GaugeState gauge;
  std::vector<std::string> log;

  TDXInputStates PollStates(int& dx, int& dy) override { return device.Update(dx, dy); }
  void MoveCursorBy(int dx, int dy) override {
    if (dx || dy) log.push_back("cursor " + std::to_string(dx) + "," + std::to_string(dy));
  }
  bool CursorPressedLeft() override { return false; }
  bool CursorPressedRight() override { return false; }
  uint8_t KernelState() override { return state; }
  bool GameRunning() override { return running; }
  bool PaddleInPlay() override { return paddle; }
  bool PaddleMovesVertically() override { return vertical; }
  void SetPaddleOrder(int32_t a, int32_t b, int32_t c) override {
    log.push_back("move " + std::to_string(a) + " " + std::to_string(static_cast<int16_t>(b & 0xffff)) + " " +
                  std::to_string(static_cast<int16_t>(c & 0xffff)));
  }
  bool SpecialWeaponReady() override { return special; }
  void FireSpecialWeapon() override { log.push_back("special"); }
  GaugeState Gauge() override { return gauge; }
  void SetGauge(const GaugeState& g) override { gauge = g; }
  int GaugeMaximum() override { return 3; }
  void FireAndLaunch() override { log.push_back("fire"); }
  void LaunchOnly() override { log.push_back("launch"); }
  void CloseProgram() override { log.push_back("close"); }
  void TogglePause() override { log.push_back("pause"); }
  void TogglePanel(const std::string& name) override { log.push_back("panel " + name); }
  void AskReturnToMainMenu() override { log.push_back("quit?"); }
  void PassToFocusedForm(TDXInputStates&) override {}
  void TakeScreenShot() override { log.push_back("shot"); }

  void Key(int32_t sym, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = sym;
    device.HandleEvent(e);
  }
  // Runs one step and returns what it logged.
  std::vector<std::string> Step(KernelInput& input) {
    log.clear();
    input.Step();
    return log;
  }
};

using Log = std::vector<std::string>;

TEST(KernelInput, CommandKeysActOnReleaseOnlyWhenAlone) {
  FakeHost host;
  KernelInput input(host);
  input.SetMouseControl(false);
  host.Key(SDLK_p, true);
  EXPECT_EQ(host.Step(input), Log{});  // held: nothing yet
  EXPECT_EQ(host.Step(input), Log{});
  host.Key(SDLK_p, false);
  EXPECT_EQ(host.Step(input), Log{"pause"});
  EXPECT_EQ(host.Step(input), Log{});  // once only

  host.Key(SDLK_p, true);
  host.Key(SDLK_SPACE, true);
  EXPECT_EQ(host.Step(input), Log{"fire"});
  host.Key(SDLK_p, false);
  host.Key(SDLK_SPACE, false);
  EXPECT_EQ(host.Step(input), Log{});  // {button 1, button 3} is no command

  host.Key(SDLK_F12, true);
  host.Step(input);
  host.Key(SDLK_F12, false);
  EXPECT_EQ(host.Step(input), Log{"close"});

  for (auto [sym, what] : {std::pair{SDLK_F8, "panel OptionPanel"}, {SDLK_8, "panel OptionPanel"},
                           {SDLK_F1, "panel Help"}, {SDLK_ESCAPE, "quit?"}, {SDLK_F7, "shot"}}) {
    host.Key(sym, true);
    host.Step(input);
    host.Key(sym, false);
    EXPECT_EQ(host.Step(input), Log{what}) << what;
  }
  host.state = 3;  // a panel is open: no quit question, no shot
  for (auto sym : {SDLK_ESCAPE, SDLK_F7}) {
    host.Key(sym, true);
    host.Step(input);
    host.Key(sym, false);
    EXPECT_EQ(host.Step(input), Log{});
  }
}

// A key or button pressed and released between two steps (a quick tap) still counts once.
TEST(KernelInput, ATapBetweenTwoStepsCountsOnce) {
  FakeHost host;
  KernelInput input(host);
  input.SetMouseControl(false);
  host.Key(SDLK_p, true);
  host.Key(SDLK_p, false);
  EXPECT_EQ(host.Step(input), Log{});
  EXPECT_EQ(host.Step(input), Log{"pause"});
  EXPECT_EQ(host.Step(input), Log{});
  SDL_Event click{};
  click.button.button = SDL_BUTTON_LEFT;
  click.type = SDL_MOUSEBUTTONDOWN;
  host.device.HandleEvent(click);
  click.type = SDL_MOUSEBUTTONUP;
  host.device.HandleEvent(click);
  EXPECT_EQ(host.Step(input), Log{"fire"});
  EXPECT_EQ(host.Step(input), Log{});
  // A key a control took is neither held nor tapped.
  host.Key(SDLK_p, true);
  host.device.ForgetKey('P');
  EXPECT_EQ(host.Step(input), Log{});
  host.Key(SDLK_p, false);
  EXPECT_EQ(host.Step(input), Log{});
}

TEST(KernelInput, ArrowsAndShiftSteerThePaddle) {
  FakeHost host;
  KernelInput input(host);
  input.SetMouseControl(false);
  host.Key(SDLK_LEFT, true);
  EXPECT_EQ(host.Step(input), Log{"move 1 -1 0"});
  host.Key(SDLK_RIGHT, true);
  EXPECT_EQ(host.Step(input), Log{"move 1 1 0"});  // both held: right wins
  host.Key(SDLK_LSHIFT, true);
  EXPECT_EQ(host.Step(input), Log{"launch"});  // Shift held: no move
  host.Key(SDLK_LSHIFT, false);
  host.Key(SDLK_LEFT, false);
  host.Key(SDLK_RIGHT, false);
  host.Step(input);
  host.vertical = true;
  host.Key(SDLK_UP, true);
  EXPECT_EQ(host.Step(input), Log{"move 0 0 -1"});
}

TEST(KernelInput, MouseMovesThePaddleWithMouseControl) {
  FakeHost host;
  KernelInput input(host);
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.xrel = 7;
  e.motion.yrel = 2;
  host.device.HandleEvent(e);
  EXPECT_EQ(host.Step(input), (Log{"cursor 7,2", "move 2 7 0"}));
  host.device.HandleEvent(e);
  host.Key(SDLK_LEFT, true);
  EXPECT_EQ(host.Step(input), (Log{"cursor 7,2", "move 1 -1 0"}));  // a key beats the mouse
}

TEST(KernelInput, SpecialGaugeChargesWhileShiftIsHeldAndFiresAtTheTop) {
  FakeHost host;
  KernelInput input(host);
  input.SetMouseControl(false);
  host.special = true;
  host.gauge = {0, true};
  host.Key(SDLK_LSHIFT, true);
  for (int i = 1; i <= 3; ++i) {
    host.Step(input);
    EXPECT_EQ(host.gauge.value, i);
  }
  EXPECT_EQ(host.Step(input), (Log{"special", "launch"}));
  EXPECT_EQ(host.gauge.value, 0);
  host.gauge = {2, true};
  host.Key(SDLK_LSHIFT, false);
  host.Step(input);  // released: the gauge drains and charging stops
  EXPECT_EQ(host.gauge.value, 1);
  EXPECT_FALSE(host.gauge.chargeAllowed);
}

TEST(PanelToggle, IgnoresTogglesWithin500Ms) {
  platform::FakeClock clock;
  PanelToggleGate gate(clock);
  int shown = 0, hidden = 0;
  auto show = [&] { ++shown; };
  auto hide = [&] { ++hidden; };
  EXPECT_EQ(TogglePanelByState(gate, 0, show, hide), 1);
  clock.SleepMs(499);
  EXPECT_EQ(TogglePanelByState(gate, 3, show, hide), 255);
  clock.SleepMs(1);
  EXPECT_EQ(TogglePanelByState(gate, 3, show, hide), 0);
  clock.SleepMs(600);
  EXPECT_EQ(TogglePanelByState(gate, 5, show, hide), 255);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(hidden, 1);
}

}  // namespace
}  // namespace glendrix
