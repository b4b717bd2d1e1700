#pragma once
// The base of the game's main window: the SDL window with its presentation, its client size, and
// the window events that stand in for the move, size and paint messages. Listeners (the draw
// device) hear every window event; minimising minimises the game window itself. The taskbar
// button styles of the original window have no counterpart here.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/display.h"

union SDL_Event;

namespace gp {

enum class TWindowState : uint8_t { kNormal, kMinimized, kMaximized };

// What the window tells its listeners.
enum class TWindowEventKind : uint8_t {
  kMoved,         // the window moved
  kResized,       // the client area changed its size (ClientWidth/ClientHeight already updated)
  kExposed,       // the window must be painted again
  kDisplayReset,  // the presentation device lost its textures
};

class T_DXForm {
 public:
  using TListener = std::function<void(TWindowEventKind kind)>;
  // The system command that minimises a window.
  static constexpr int kScMinimize = 0xF020;

  // The game window of an SDL display (its window may still be missing: nothing is moved then).
  explicit T_DXForm(platform::SdlDisplay& display);
  // A form on any display (tests) with a client area of the given size.
  T_DXForm(platform::Display& display, int clientWidth, int clientHeight);
  virtual ~T_DXForm() = default;
  T_DXForm(const T_DXForm&) = delete;
  T_DXForm& operator=(const T_DXForm&) = delete;

  platform::Display& Display() { return display_; }
  SDL_Window* Window() const;
  int ClientWidth() const { return clientWidth_; }
  int ClientHeight() const { return clientHeight_; }
  // Resizes the window (when there is one) and tells the listeners.
  void SetClientSize(int width, int height);
  // Full screen presents at 16 bits per pixel over the whole desktop.
  bool fullScreen = false;

  // Window events of this window (others are ignored); true when the event was this window's.
  bool HandleEvent(const SDL_Event& event);
  // The listeners in place of a window-procedure hook; Remove takes the id Add returned.
  int AddListener(TListener listener);
  void RemoveListener(int id);
  // Painting: run on every exposure (the draw device presents its back buffer there).
  std::function<void()> OnPaint;

  // A system command: kScMinimize minimises the game window itself; others do nothing here.
  virtual void SysCommand(int command);
  void Minimize();
  TWindowState WindowState() const { return state_; }

  // Moves the system cursor to a client-area position.
  void WarpMouse(int x, int y);

 private:
  void Tell(TWindowEventKind kind);

  platform::Display& display_;
  platform::SdlDisplay* sdl_ = nullptr;
  int clientWidth_ = 0, clientHeight_ = 0;
  TWindowState state_ = TWindowState::kNormal;
  std::vector<std::pair<int, TListener>> listeners_;
  int nextId_ = 1;
};

}  // namespace gp
