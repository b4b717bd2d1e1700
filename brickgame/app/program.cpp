#include "brickgame/app/program.h"

#include <SDL.h>

#include <atomic>
#include <ctime>
#include <functional>
#include <memory>

#include "brickgame/app/glendrix_host.h"
#include "brickgame/app/main_form.h"
#include "brickgame/app/overlay.h"
#include "engine/draw/draw_device.h"
#include "engine/draw/dx_form.h"
#include "engine/music/fluid_synthesiser.h"
#include "engine/util/keys.h"
#include "platform/display.h"
#include "platform/display_check.h"
#include "platform/folders.h"
#include "platform/guard.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "platform/sdl_message_box.h"

namespace glendrix {

std::string InstanceName() {
  const char* data = std::getenv("GAMES_DATA_DIR");
  if (data == nullptr || *data == '\0') return "glendrix";
  return "glendrix-" + std::to_string(std::hash<std::string>{}(data));
}

namespace {

class SdlHost final : public IGlendrixHost {
 public:
  SdlHost() : form_(display_) {
    wakeEvent_ = SDL_RegisterEvents(1);
  }

  // The form learns the new window's size here: the view is opened at the form's client size, and
  // a window made at its final size sends no resize event to tell it later.
  bool CreateWindow(const std::string& title) {
    if (!display_.CreateWindow(title, true, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 600)) return false;
    form_.SetClientSize(800, 600);
    return true;
  }
  void ShowWindow() { display_.ShowWindow(); }
  platform::SdlDisplay& Display() { return display_; }
  uint32_t WakeEventType() const { return wakeEvent_; }
  bool Quit() const { return quit_; }
  void SetForm(TDlg_Glendrix* form) { main_ = form; }
  platform::SingleInstanceGuard* Guard() { return guard_.get(); }

  // --- IGlendrixHost ---
  bool CheckSingleInstance() override {
    guard_ = std::make_unique<platform::SingleInstanceGuard>(InstanceName());
    if (guard_->IsFirst()) return true;
    guard_->SendToFirst(kRestoreCommand);
    return false;
  }
  std::string ProgramFolder() override {
    std::string f = platform::ProgramFolder();
    if (!f.empty() && f.back() != '/') f += '/';
    return f;
  }
  std::string DataFolder() override { return platform::EnsureDataFolder("glendrix"); }
  std::string ConfigRoot() override { return platform::ConfigRoot(); }
  std::string Today() override {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
  }
  gp::T_DXForm& Form() override { return form_; }
  SystemInfoRecord ReadSystemInfo(int parts) override {
    SystemInfoRecord r;
    GetSystemInformation(parts, r, SystemSources::Linux());
    return r;
  }
  void ShowMessage(const std::string& caption, const std::string& text) override {
    platform::ShowMessageBox(caption, text, platform::MessageBoxIcon::Warning);
  }
  platform::Clock& Clock() override { return clock_; }
  platform::AudioDevice& Audio() override {
    if (!audio_) audio_ = platform::OpenAudioDevice();
    return *audio_;
  }
  gp::TSynthesiserFactory Synthesiser() override {
    return [](int samplesPerSecond) { return gp::MakeFluidSynthesiser(samplesPerSecond); };
  }
  platform::Launcher& Launcher() override {
    if (!launcher_) launcher_ = std::make_unique<platform::SystemLauncher>(std::vector<std::string>{ProgramFolder()});
    return *launcher_;
  }
  std::function<void()> WakeMainLoop() override {
    const uint32_t type = wakeEvent_;
    return [type] {
      SDL_Event e{};
      e.type = type;
      SDL_PushEvent(&e);
    };
  }
  void MinimizeWindow() override { form_.Minimize(); }
  void RestoreWindow() override {
    if (SDL_Window* w = form_.Window()) {
      SDL_RestoreWindow(w);
      SDL_RaiseWindow(w);
    }
  }
  void Terminate() override { quit_ = true; }
  void ShowGameCursor(bool shown) override {
    if (main_ && main_->Kernel() && main_->Kernel()->Mouse()) {
      gp::TGPStructure& cursor = main_->Kernel()->Mouse()->AsStructure();
      cursor.SetVisible(shown);
    }
  }
  // The box is drawn at the end of every frame the kernel draws meanwhile (so the game goes on
  // below it), or by the loop itself while the kernel's timer is off. The system's arrow stands in
  // for the game's hidden cursor.
  void RunModal(TDlg_GPMessage& box) override {
    gp::TGPKernel* kernel = main_ != nullptr ? main_->Kernel() : nullptr;
    gp::TGPDraw* draw = main_ != nullptr ? main_->Draw() : nullptr;
    gp::TNotifyEvent previous;
    if (kernel != nullptr && draw != nullptr) {
      previous = kernel->OnDraw;
      kernel->OnDraw = [draw, &box](gp::TGPStructure*) { DrawMessageBox(*draw, box); };
    }
    SDL_ShowCursor(SDL_ENABLE);
    while (!quit_ && box.result == kResultNone) {
      SDL_Event e;
      if (SDL_WaitEventTimeout(&e, 10) != 0) {
        do {
          if (e.type == SDL_QUIT) {
            quit_ = true;
          } else if (e.type == SDL_KEYDOWN) {
            box.Key(platform::VirtualKeyFromSdlKey(e.key.keysym.sym));
          } else if (e.type == SDL_MOUSEBUTTONDOWN && draw != nullptr) {
            const gp::TPoint p = draw->Mapping().WindowToBack(gp::TPoint{e.button.x, e.button.y});
            box.PressAt(p.x, p.y);
          } else if (e.type == SDL_WINDOWEVENT) {
            form_.HandleEvent(e);
          }
        } while (SDL_PollEvent(&e) != 0);
      }
      ServeTimer();
      if (draw != nullptr && (kernel == nullptr || !kernel->Timer().Enabled())) {
        DrawMessageBox(*draw, box);
        draw->Present();
      }
    }
    SDL_ShowCursor(SDL_DISABLE);
    if (kernel != nullptr && draw != nullptr) kernel->OnDraw = previous;
  }

  void ServeTimer() {
    if (main_ && main_->Kernel()) main_->Kernel()->Timer().Gate().RunPending();
  }

 private:
  platform::SdlDisplay display_;
  gp::T_DXForm form_;
  platform::SystemClock clock_;
  std::unique_ptr<platform::AudioDevice> audio_;
  std::unique_ptr<platform::Launcher> launcher_;
  std::unique_ptr<platform::SingleInstanceGuard> guard_;
  uint32_t wakeEvent_ = 0;
  bool quit_ = false;
  TDlg_Glendrix* main_ = nullptr;
};

// The shift state of a key event as the form's key handlers count it: 1 Shift, 2 Alt, 4 Ctrl.
uint32_t ShiftState(uint16_t mod) {
  return ((mod & KMOD_SHIFT) ? 1u : 0u) | ((mod & KMOD_ALT) ? 2u : 0u) | ((mod & KMOD_CTRL) ? 4u : 0u);
}

void HandleEvent(SdlHost& host, TDlg_Glendrix& form, const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      form.Close();
      break;
    case SDL_WINDOWEVENT:
      host.Form().HandleEvent(e);
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) form.WindowFocus(e.window.windowID, true);
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) form.WindowFocus(e.window.windowID, false);
      if (e.window.event == SDL_WINDOWEVENT_RESTORED) form.WindowRestored();
      break;
    case SDL_KEYDOWN:
      if (e.key.repeat == 0) {
        const int vk = platform::VirtualKeyFromSdlKey(e.key.keysym.sym);
        if (vk > 0) form.FormKeyDown(static_cast<uint16_t>(vk), ShiftState(e.key.keysym.mod));
      }
      break;
    case SDL_KEYUP: {
      const int vk = platform::VirtualKeyFromSdlKey(e.key.keysym.sym);
      if (vk > 0) form.FormKeyUp(static_cast<uint16_t>(vk));
      break;
    }
    case SDL_MOUSEMOTION:
      if (form.Draw()) {
        // Where the pointer stands and how far it went, both in back-buffer pixels.
        const auto& mapping = form.Draw()->Mapping();
        const gp::TPoint p = mapping.WindowToBack(gp::TPoint{e.motion.x, e.motion.y});
        const gp::TPoint before = mapping.WindowToBack(gp::TPoint{e.motion.x - e.motion.xrel, e.motion.y - e.motion.yrel});
        form.PointerMoved(p.x, p.y, p.x - before.x, p.y - before.y);
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      form.InputDeviceEvent(e);
      form.DXDrawGPMouseDown();
      break;
    case SDL_MOUSEBUTTONUP:
      form.InputDeviceEvent(e);
      form.FormMouseUp();
      break;
    case SDL_JOYAXISMOTION:
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
      form.InputDeviceEvent(e);
      break;
    default:
      break;
  }
}

}  // namespace

int RunGlendrix(const ProgramOptions& options) {
  if (!platform::CanReachDisplay("glendrix", platform::WindowToolkit::Sdl)) return 1;
  gp::SetCommandLine(options.arguments);
  platform::SetMessageBoxBackend(std::make_unique<platform::SdlMessageBox>());
  // A joystick is optional: without the subsystem the game says it has none.
  const bool joystick = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
  int code = 0;
  {
    SdlHost host;
    TDlg_Glendrix form(host);
    host.SetForm(&form);
    host.CreateWindow("Glendrix");
    form.FormCreate();
    const bool secondCopy = host.Guard() != nullptr && !host.Guard()->IsFirst();
    if (form.Terminating() && !secondCopy) code = 2;
    if (!form.Terminating()) {
      if (SDL_Window* w = host.Form().Window()) SDL_SetWindowTitle(w, form.Caption().c_str());
      SDL_ShowCursor(SDL_DISABLE);
      host.ShowWindow();
      try {
        form.FormShow();
      } catch (...) {
        form.AppException(std::current_exception());
      }
      // A start-up that gave up (its message shown) ends with code 2.
      if (form.Terminating()) code = 2;
      while (!host.Quit()) {
        SDL_Event e;
        try {
          if (SDL_WaitEventTimeout(&e, 10) != 0) {
            do {
              if (e.type != host.WakeEventType()) HandleEvent(host, form, e);
            } while (!host.Quit() && SDL_PollEvent(&e) != 0);
          }
          host.ServeTimer();
          if (platform::SingleInstanceGuard* guard = host.Guard()) {
            for (const std::string& command : guard->TakeCommands()) {
              if (command == kTerminateCommand) form.Close();
              if (command == kRestoreCommand) {
                if (form.Hidden()) form.WMHotKey();
                else host.RestoreWindow();
              }
            }
          }
          if (options.onLoopPass) options.onLoopPass(form);
        } catch (...) {
          form.AppException(std::current_exception());
        }
      }
    }
    form.FormDestroy();
    host.SetForm(nullptr);
  }
  if (joystick) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  platform::SetMessageBoxBackend(nullptr);
  return code;
}

}  // namespace glendrix
