#include "framework/app/vexa_app.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "build_version.h"
#include "framework/app/sdl_input.h"
#include "framework/crash/crash_reporter.h"
#include "framework/dialogs/dialog.h"
#include "framework/graphics/dd_image.h"
#include "framework/graphics/dd_interface.h"
#include "framework/net/http_transfer.h"
#include "framework/net/internet_manager.h"
#include "framework/sound/dsound_manager.h"
#include "framework/sound/music_interface.h"
#include "framework/widgets/widget.h"
#include "framework/widgets/widget_manager.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/debug_output.h"
#include "platform/display.h"
#include "platform/folders.h"
#include "platform/launcher.h"
#include "platform/message_box.h"
#include "platform/sdl_message_box.h"
#include "platform/settings.h"

namespace Vexa {
namespace {

std::atomic<VexaApp*> gInstance{nullptr};

int32_t Signed(uint32_t later, uint32_t earlier) { return static_cast<int32_t>(later - earlier); }

}  // namespace

VexaApp* VexaApp::Instance() { return gInstance.load(); }

VexaApp::VexaApp()
    : clock_(&platform::DefaultClock()),
      ownTransfer_(std::make_unique<HTTPTransfer>()),
      mainThread_(std::this_thread::get_id()),
      mainThreadNumber_(gettid()) {
  startTime_ = clock_->NowMs();
  lastPresentTick_ = startTime_;
  productVersion_ = build_version::kVersionString;
}

VexaApp::~VexaApp() {
  if (initialised_) SetCrashDescriber(nullptr);
  Shutdown();
  // The loading thread uses the display, the sounds and the images: it ends before any of them goes.
  AwaitLoading();
  for (auto& [id, dialog] : dialogs_) {
    if (widgetManager_) widgetManager_->RemoveWidget(dialog);
    delete dialog;
  }
  dialogs_.clear();
  for (Widget* w : deferredDeletions_) delete w;
  deferredDeletions_.clear();
  widgetManager_.reset();
  ddInterface_.reset();
  musicInterface_.reset();
  ownTransfer_.reset();
  internetManager_.reset();
  soundManager_.reset();
  for (void*& cursor : systemCursors_) {
    if (cursor) SDL_FreeCursor(static_cast<SDL_Cursor*>(cursor));
    cursor = nullptr;
  }
  display_.reset();
  if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  VexaApp* self = this;
  gInstance.compare_exchange_strong(self, nullptr);
}

void VexaApp::SetClock(platform::Clock* clock) {
  clock_ = clock;
  startTime_ = lastPresentTick_ = clock_->NowMs();
}

void VexaApp::SetDisplay(std::unique_ptr<platform::Display> display) { display_ = std::move(display); }

void VexaApp::SetLauncher(std::unique_ptr<platform::Launcher> launcher) { launcher_ = std::move(launcher); }

platform::SdlDisplay* VexaApp::SdlWindow() const { return dynamic_cast<platform::SdlDisplay*>(display_.get()); }

void VexaApp::Init() {
  gInstance = this;
  // Pictures, sounds and data are read relative to the program's own folder; when it cannot be
  // entered, the loading names the first file it misses.
  if (chdir(platform::ProgramFolder().c_str()) != 0) std::perror("the program's folder");
  if (dataFolder_.empty()) dataFolder_ = platform::DataFolder(platform::ProgramName());
  platform::MakeFolders(dataFolder_);
  if (!launcher_)
    launcher_ = std::make_unique<platform::SystemLauncher>(std::vector<std::string>{platform::ProgramFolder(), dataFolder_});
  internetManager_ = std::make_unique<InternetManager>(dataFolder_, launcher_.get());
  std::srand(clock_->NowMs());
  LoadSettings();

  if (!display_) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) sdlStarted_ = true;
    display_ = std::make_unique<platform::SdlDisplay>();
    platform::SetMessageBoxBackend(std::make_unique<platform::SdlMessageBox>());
  }
  if (!audioDevice_) audioDevice_ = platform::OpenAudioDevice();
  soundManager_ = std::make_unique<DSoundManager>(audioDevice_);
  SetSfxVolume(sfxVolume_);
  musicInterface_ = std::make_unique<MusicInterface>(audioDevice_);
  SetMusicVolume(musicVolume_);

  widgetManager_ = std::make_unique<WidgetManager>(this);
  widgetManager_->Resize(width_, height_);
  widgetManager_->SetBackCopyFactory([this](int w, int h) -> std::unique_ptr<Image> {
    auto image = std::make_unique<DDImage>(ddInterface_.get());
    image->Create(w, h);
    return image;
  });
  if (sdlStarted_) {
    systemCursors_[CURSOR_POINTER] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    systemCursors_[CURSOR_HAND] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    systemCursors_[CURSOR_DRAGGING] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_SIZEALL);
    systemCursors_[CURSOR_TEXT] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_IBEAM);
  }
  BuildMainWindow();
  initialised_ = true;
  // The crash report carries the application's lines, prepared outside any signal handler (the
  // describer is asked once now, then once a second by the frame passes).
  SetCrashDescriber([this] { return DescribeForCrashReport(); });
  lastCrashRefresh_ = clock_->NowMs();
}

void VexaApp::BuildMainWindow() {
  if (widgetManager_) widgetManager_->SetScreenImage(nullptr);
  if (platform::SdlDisplay* window = SdlWindow()) {
    if (!window->CreateWindow(title_, windowed_, 64, 64, width_, height_))
      ExitWithFatalError("Failed to create the main window: " + std::string(SDL_GetError()));
  }
  if (!ddInterface_) ddInterface_ = std::make_unique<DDInterface>(&memoryImages_, width_, height_);
  const DDResult result = ddInterface_->Init(display_.get(), windowed_);
  if (result != RESULT_OK) {
    if (windowed_ && result == RESULT_INVALID_COLORDEPTH) {
      if (fullScreenImpossible_) ExitWithFatalError("Please set your desktop color depth to 16 bit.");
      windowedImpossible_ = true;
      SetWindowedMode(false);
      return;
    }
    if (!windowed_ && (result == RESULT_EXCLUSIVE_FAIL || result == RESULT_DISPCHANGE_FAIL)) {
      fullScreenImpossible_ = true;
      SetWindowedMode(true);
    } else {
      ExitWithFatalError("Failed to initialize DirectDraw: " + ResultToString(result));
    }
  }
  if (widgetManager_ && ddInterface_->IsInitialised()) {
    widgetManager_->SetScreenImage(ddInterface_->GetScreenImage());
    widgetManager_->DirtyEverything();
  }
  lastTimerTick_ = clock_->NowMs();
}

void VexaApp::SetWindowedMode(bool windowed) {
  if (windowed == windowed_) return;
  windowed_ = windowed;
  BuildMainWindow();
  if (platform::SdlDisplay* window = SdlWindow()) {
    window->ShowWindow();
    if (window->Window()) SDL_RaiseWindow(window->Window());
  }
  DropAllDisplayCaches();
  lastUpdateTime_ = clock_->NowMs();
}

void VexaApp::HideWindow() {
  if (platform::SdlDisplay* window = SdlWindow(); window && window->Window()) SDL_HideWindow(window->Window());
  windowHidden_ = true;
}

void VexaApp::ShowFatalError(const std::string& text) {
  platform::ShowMessageBox("FATAL ERROR", text, platform::MessageBoxIcon::Error);
}

void VexaApp::ExitWithFatalError(const std::string& text) {
  ShowFatalError(text);
  std::fflush(nullptr);
  std::_Exit(1);
}

void VexaApp::FatalError(const std::string& text) {
  if (std::this_thread::get_id() == mainThread_) ExitWithFatalError(text);
  std::lock_guard lock(fatalMutex_);
  if (!fatalErrorPending_) pendingFatalError_ = text;
  fatalErrorPending_ = true;
  shutdownRequested_ = true;
}

void VexaApp::DeferWidgetDeletion(Widget* widget) {
  if (widget && std::find(deferredDeletions_.begin(), deferredDeletions_.end(), widget) == deferredDeletions_.end())
    deferredDeletions_.push_back(widget);
}

// --- The loop ---

void VexaApp::Start() {
  if (shutDown_) return;
  LaunchLoader();
  if (platform::SdlDisplay* window = SdlWindow()) {
    window->ShowWindow();
    SDL_StartTextInput();
  }
  const uint32_t loopStart = clock_->NowMs();
  loopRunning_ = true;
  lastUpdateTime_ = clock_->NowMs();
  while (!shutDown_) {
    HandleWindowEvents();
    DrainInputQueue();
    if (!shutDown_) {
      ++passCount_;
      RunFramePass(true);
    }
  }
  loopRunning_ = false;
  AwaitLoading();

  const double seconds = platform::TicksBetween(loopStart, clock_->NowMs()) / 1000.0;
  platform::DebugOutput("Seconds       = %g\nCount         = %d\nSleep Count   = %d\nUpdate Count  = %d\n"
                        "Draw Count    = %d\nDraw Time     = %d\nScreen Blt    = %d\n",
                        seconds, passCount_, sleepCount_, updateCount_, drawCount_, drawTime_, presentationTime_);
  if (drawTime_ + presentationTime_ > 0)
    platform::DebugOutput("Avg FPS       = %d\n", drawCount_ * 1000 / (drawTime_ + presentationTime_));

  if (!quittingToBrowser_ && internetManager_) {
    if (internetManager_->HasUnshownAdvertisement() && std::rand() % 2 == 0) internetManager_->ShowAdvertisement();
    else if (std::rand() % 10 == 0) internetManager_->ShowAdvertisement();
  }
}

void VexaApp::HandleWindowEvents() {
  platform::SdlDisplay* window = SdlWindow();
  if (!sdlStarted_) {
    HandleTimer();
    return;
  }
  const unsigned windowId = window ? window->WindowId() : 0;
  SDL_Event event;
  while (!shutDown_ && SDL_PollEvent(&event)) {
    TranslatedEvent translated = TranslateSdlEvent(event, windowId);
    if (translated.altEnter) {
      if (!windowedImpossible_ && !fullScreenImpossible_ && loaded_) SetWindowedMode(!windowed_);
      continue;
    }
    for (const InputRecord& record : translated.records) {
      if (record.kind == InputKind::ActivateApp) active_ = record.wParam != 0;
      inputQueue_.push_back(record);
    }
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED && initialised_ &&
        !windowHidden_ && loopRunning_)
      ShowBackBuffer();
  }
  HandleTimer();
}

void VexaApp::HandleTimer() {
  // The window timer of the update interval's period.
  if (Signed(clock_->NowMs(), lastTimerTick_) >= updateInterval_) {
    InputRecord timer;
    timer.kind = InputKind::Timer;
    inputQueue_.push_back(timer);
  }
}

void VexaApp::DrainInputQueue() {
  SDL_Window* window = SdlWindow() ? SdlWindow()->Window() : nullptr;
  while (!inputQueue_.empty()) {
    InputRecord r = inputQueue_.front();
    inputQueue_.pop_front();
    WidgetManager* wm = widgetManager_.get();
    switch (r.kind) {
      case InputKind::MouseMove:
        if (windowHidden_ || !wm) break;
        if (r.wParam & InputRecord::kButtonLeft) wm->MoveWhilePressed(r.x, r.y);
        else wm->MouseMove(r.x, r.y);
        if (!mouseInWindow_) {
          mouseInWindow_ = true;
          ApplyCursor();
        }
        break;
      case InputKind::LButtonDown:
      case InputKind::RButtonDown:
        if (wm) wm->MouseDown(r.x, r.y, r.kind == InputKind::LButtonDown ? 1 : -1);
        if (window) SDL_CaptureMouse(SDL_TRUE);
        break;
      case InputKind::LButtonUp:
      case InputKind::RButtonUp:
        if (wm) wm->MouseUp(r.x, r.y);
        if (window) SDL_CaptureMouse(SDL_FALSE);
        break;
      case InputKind::Close: Shutdown(); break;
      case InputKind::ActivateApp:
        if (r.window != InputWindow::Main || windowHidden_ || shutDown_ || !wm) break;
        if (active_) {
          wm->AppBecameActive();
          if (!windowed_) wm->DirtyEverything();
        } else {
          wm->AppBecameInactive();
          if (openingURL_) BrowserLaunched(urlBeingOpened_);
        }
        break;
      case InputKind::KeyDown:
        if (wm) wm->KeyDown(static_cast<int>(r.wParam));
        break;
      case InputKind::KeyUp:
        if (wm) wm->KeyUp(static_cast<int>(r.wParam));
        break;
      case InputKind::Char:
        if (wm) wm->KeyChar(static_cast<char>(r.wParam & 0xFF));
        break;
      case InputKind::Timer: {
        if (windowHidden_ || !loopRunning_) break;
        // Browser watch: a browser that never takes the focus has failed to start.
        const uint32_t t = clock_->NowMs();
        if (platform::TicksBetween(lastTimerTick_, t) > 500) smoothTimerStart_ = t;
        lastTimerTick_ = t;
        // An opener that ended with an error has failed at once.
        if (openingURL_ && launcher_ && launcher_->LastOpenerState() == platform::OpenerState::Failed)
          BrowserLaunchFailed(urlBeingOpened_);
        else if (openingURL_ && platform::TicksBetween(urlOpenTime_, t) > 8000 &&
                 platform::TicksBetween(smoothTimerStart_, t) > 5000)
          BrowserLaunchFailed(urlBeingOpened_);
        // Mouse-leave test.
        int x = 0, y = 0;
        bool inside = QueryMouseInWindow(x, y);
        if (inside != mouseInWindow_) {
          if (!inside && wm) wm->MouseLeftWindow(x, y);
          mouseInWindow_ = inside;
          ApplyCursor();
        }
        break;
      }
    }
  }
}

bool VexaApp::QueryMouseInWindow(int& x, int& y) const {
  platform::SdlDisplay* window = SdlWindow();
  if (!window || !window->Window()) return mouseInWindow_;
  SDL_GetMouseState(&x, &y);
  if (SDL_GetMouseFocus() != window->Window()) return false;
  return x >= 0 && y >= 0 && x < width_ && y < height_;
}

void VexaApp::RunFramePass(bool allowSleep) {
  if (fatalErrorPending_) {
    std::string text;
    {
      std::lock_guard lock(fatalMutex_);
      text = pendingFatalError_;
    }
    ExitWithFatalError(text);
  }
  if (shutdownRequested_) Shutdown();
  for (int i = 0; i < 10; ++i) {
    const uint32_t now = clock_->NowMs();
    if (Signed(now, lastUpdateTime_) >= updateInterval_ - 5) {
      ++updatesSinceDraw_;
      if (updatesSinceDraw_ < 10) {
        AdvanceOneStep();
        lastUpdateTime_ += static_cast<uint32_t>(updateInterval_);
        if (Signed(now, lastUpdateTime_) > 1000) lastUpdateTime_ = now - 1000;
        continue;
      }
    }
    updatesSinceDraw_ = 0;
    RepaintScreen();
    const int32_t sinceUpdate = Signed(clock_->NowMs(), lastUpdateTime_);
    if (sinceUpdate < updateInterval_ && allowSleep) {
      ++sleepCount_;
      clock_->SleepMs(static_cast<uint32_t>(updateInterval_ - std::max(sinceUpdate, 0)));
    }
    break;
  }
  if (initialised_ && platform::TicksBetween(lastCrashRefresh_, clock_->NowMs()) >= 1000) {
    RefreshCrashDescription();
    lastCrashRefresh_ = clock_->NowMs();
  }
  std::vector<Widget*> doomed;
  doomed.swap(deferredDeletions_);
  for (Widget* w : doomed) delete w;
  clock_->SleepMs(0);
}

void VexaApp::AdvanceOneStep() {
  if (musicInterface_) musicInterface_->Update();
  if (!windowed_ && !active_) return;
  ++updateCount_;
  if (widgetManager_) widgetManager_->TickAllWidgets();
}

void VexaApp::RepaintScreen() {
  const uint32_t started = clock_->NowMs();
  const bool drew = widgetManager_ && widgetManager_->PaintDirtyWidgets();
  if (widgetManager_) {
    // The rows drawn since the last frame that reached the screen: only they are uploaded.
    const Rect painted = widgetManager_->TakePaintedArea();
    if (!painted.IsEmpty() && pendingRows_ >= 0) {
      const int top = pendingRows_ > 0 ? std::min(pendingFirstRow_, painted.y) : painted.y;
      const int bottom = std::max(pendingRows_ > 0 ? pendingFirstRow_ + pendingRows_ : 0, painted.y + painted.height);
      pendingFirstRow_ = top;
      pendingRows_ = bottom - top;
    }
  }
  if (!drew && platform::TicksBetween(lastPresentTick_, clock_->NowMs()) < 1000) return;
  ++drawCount_;
  const uint32_t drawn = clock_->NowMs();
  drawTime_ += static_cast<int>(platform::TicksBetween(started, drawn));
  ShowBackBuffer();
  presentationTime_ += static_cast<int>(platform::TicksBetween(drawn, clock_->NowMs()));
  lastPresentTick_ = clock_->NowMs();
}

void VexaApp::ShowBackBuffer() {
  if (shutDown_ || !ddInterface_) return;
  if (ddInterface_->PresentRows(pendingFirstRow_, pendingRows_)) {
    pendingFirstRow_ = pendingRows_ = 0;
    return;
  }
  // The frame did not reach the screen: the next one is uploaded whole.
  pendingFirstRow_ = 0;
  pendingRows_ = -1;
  platform::SdlDisplay* window = SdlWindow();
  const bool minimised = window && window->Window() && (SDL_GetWindowFlags(window->Window()) & SDL_WINDOW_MINIMIZED);
  if (!active_ || minimised) return;
  if (widgetManager_) widgetManager_->SetScreenImage(nullptr);
  const DDResult result = ddInterface_->Init(display_.get(), windowed_);
  if (windowed_ && result == RESULT_INVALID_COLORDEPTH) {
    SetWindowedMode(false);
    windowedImpossible_ = true;
    return;
  }
  if (result != RESULT_OK) {
    clock_->SleepMs(1000);
    return;
  }
  DropAllDisplayCaches();
  if (widgetManager_) {
    widgetManager_->SetScreenImage(ddInterface_->GetScreenImage());
    widgetManager_->DirtyEverything();
  }
  lastUpdateTime_ = clock_->NowMs();
}

void VexaApp::DropAllDisplayCaches() { memoryImages_.DropAllDisplayCaches(); }

void VexaApp::LaunchLoader() {
  if (loadingStarted_.exchange(true)) return;
  // `loaded_` is the loading thread's last touch of the application: once the main thread sees it, the
  // thread reads nothing more (not even a virtual call), so the application may go on and be destroyed.
  loader_ = std::thread([this] {
    LoadAssets();
    AssetsLoaded();
    platform::DebugOutput("Resource Loading Time: %u\n", platform::TicksBetween(startTime_, clock_->NowMs()) / 1000);
    loaded_ = true;
  });
}

void VexaApp::AwaitLoading() {
  if (loader_.joinable()) loader_.join();
}

double VexaApp::LoadingFraction() {
  if (loaded_) return 1.0;
  const int total = loadingTotal_;
  if (!loadingStarted_ || total == 0) return 0.0;
  return std::min(1.0, static_cast<double>(loadingDone_) / total);
}

void VexaApp::Shutdown() {
  if (shutdownDone_) return;
  shutdownDone_ = true;
  shutDown_ = true;
  if (musicInterface_) musicInterface_->StopAllMusic();
  if (ownTransfer_) {
    ownTransfer_->Abort();
    if (ownTransfer_->GetResultCode() == HTTPTransfer::RESULT_DONE) itSuccess_ = true;
  }
  SaveSettings();
  if (platform::SdlDisplay* window = SdlWindow(); window && window->Window()) SDL_MinimizeWindow(window->Window());
}

int VexaApp::Statistic(const char* name) const {
  const std::string n = name;
  if (n == "updates") return updateCount_;
  if (n == "draws") return drawCount_;
  if (n == "sleeps") return sleepCount_;
  if (n == "passes") return passCount_;
  return -1;
}

}  // namespace Vexa
