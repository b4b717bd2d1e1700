// A real application on SDL's dummy video driver: window, presentation, events and shutdown.
#include <SDL.h>
#include <gtest/gtest.h>

#include "framework/graphics/dd_interface.h"
#include "framework/widgets/widget.h"
#include "framework/widgets/widget_manager.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/launcher.h"
#include "test_app.h"

namespace {

class Script : public Vexa::Widget {
 public:
  void Update() override {
    Widget::Update();
    if (UpdateCount() == 50) PushInput();
    if (UpdateCount() == 300) {
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    }
  }
  bool ClickGivesFocus() const override { return true; }
  void MouseDown(int x, int y, int clicks) override {
    Widget::MouseDown(x, y, clicks);
    log.push_back("down " + std::to_string(x) + "," + std::to_string(y));
  }
  void MouseUp(int x, int y) override {
    Widget::MouseUp(x, y);
    log.push_back("up");
  }
  void KeyDown(int key) override { log.push_back("key " + std::to_string(key)); }
  void KeyChar(char c) override { log.push_back(std::string("char ") + c); }
  void Draw(Vexa::Graphics*) override { ++draws; }

  std::vector<std::string> log;
  int draws = 0;

 private:
  static void PushInput() {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 30;
    e.motion.y = 40;
    SDL_PushEvent(&e);
    e = SDL_Event{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 30;
    e.button.y = 40;
    SDL_PushEvent(&e);
    e.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&e);
    e = SDL_Event{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_F1;
    SDL_PushEvent(&e);
    e = SDL_Event{};
    e.type = SDL_TEXTINPUT;
    e.text.text[0] = 'w';
    SDL_PushEvent(&e);
  }
};

class SdlApp : public Vexa::VexaApp {
 public:
  explicit SdlApp(const std::string& folder) {
    SetClock(&clock);
    SetAudioDevice(platform::MakeNullAudioDevice());
    SetLauncher(std::make_unique<platform::RecordingLauncher>());
    SetDataFolder(folder);
  }
  void Init() override {
    title_ = "Test";
    VexaApp::Init();
    script.Resize(0, 0, 640, 480);
    GetWidgetManager()->AddWidget(&script);
  }
  ~SdlApp() override {
    if (GetWidgetManager()) GetWidgetManager()->RemoveWidget(&script);
  }
  void LoadAssets() override { loadingTotal_ = 2, loadingDone_ = 2; }

  platform::FakeClock clock{5000};
  Script script;
};

TEST(SdlApplication, RunsStepsRoutesInjectedEventsAndShutsDown) {
  TempDir dir;
  SdlApp app(dir.path());
  app.Init();
  ASSERT_NE(app.GetDDInterface(), nullptr);
  ASSERT_TRUE(app.GetDDInterface()->IsInitialised());
  app.Start();
  EXPECT_TRUE(app.IsShutDown());
  EXPECT_TRUE(app.IsLoaded());
  EXPECT_GE(app.script.UpdateCount(), 300);
  EXPECT_GE(app.script.draws, 1);
  EXPECT_EQ(app.script.log, (std::vector<std::string>{"down 30,40", "up", "key 112", "char w"}));
  EXPECT_GE(app.Statistic("draws"), 1);
}

}  // namespace
