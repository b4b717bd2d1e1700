#include "engine/draw/dx_form.h"

#include <SDL.h>

#include <algorithm>

namespace gp {

T_DXForm::T_DXForm(platform::SdlDisplay& display) : display_(display), sdl_(&display) {
  if (SDL_Window* w = display.Window()) SDL_GetWindowSize(w, &clientWidth_, &clientHeight_);
}

T_DXForm::T_DXForm(platform::Display& display, int clientWidth, int clientHeight)
    : display_(display), clientWidth_(clientWidth), clientHeight_(clientHeight) {}

SDL_Window* T_DXForm::Window() const { return sdl_ != nullptr ? sdl_->Window() : nullptr; }

void T_DXForm::SetClientSize(int width, int height) {
  if (SDL_Window* w = Window()) {
    SDL_SetWindowSize(w, width, height);
    SDL_GetWindowSize(w, &width, &height);
  }
  if (width == clientWidth_ && height == clientHeight_) return;
  clientWidth_ = width;
  clientHeight_ = height;
  Tell(TWindowEventKind::kResized);
}

bool T_DXForm::HandleEvent(const SDL_Event& event) {
  if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
    Tell(TWindowEventKind::kDisplayReset);
    return true;
  }
  if (event.type != SDL_WINDOWEVENT) return false;
  if (Window() != nullptr && event.window.windowID != SDL_GetWindowID(Window())) return false;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MOVED:
      Tell(TWindowEventKind::kMoved);
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
      if (event.window.data1 != clientWidth_ || event.window.data2 != clientHeight_) {
        clientWidth_ = event.window.data1;
        clientHeight_ = event.window.data2;
        Tell(TWindowEventKind::kResized);
      }
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      Tell(TWindowEventKind::kExposed);
      if (OnPaint) OnPaint();
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      state_ = TWindowState::kMinimized;
      break;
    case SDL_WINDOWEVENT_MAXIMIZED:
      state_ = TWindowState::kMaximized;
      break;
    case SDL_WINDOWEVENT_RESTORED:
      state_ = TWindowState::kNormal;
      break;
    default:
      break;
  }
  return true;
}

int T_DXForm::AddListener(TListener listener) {
  listeners_.emplace_back(nextId_, std::move(listener));
  return nextId_++;
}

void T_DXForm::RemoveListener(int id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void T_DXForm::SysCommand(int command) {
  if (command == kScMinimize) Minimize();
}

void T_DXForm::Minimize() {
  if (SDL_Window* w = Window()) SDL_MinimizeWindow(w);
  state_ = TWindowState::kMinimized;
}

void T_DXForm::WarpMouse(int x, int y) {
  if (SDL_Window* w = Window()) SDL_WarpMouseInWindow(w, x, y);
}

void T_DXForm::Tell(TWindowEventKind kind) {
  // A listener may remove itself while it runs.
  const auto listeners = listeners_;
  for (const auto& entry : listeners) entry.second(kind);
}

}  // namespace gp
