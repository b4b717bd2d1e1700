#pragma once
// The message-box back end of the SDL programs. A box requested on another thread than the one
// that installed the back end, or when SDL cannot show one, is written to stderr.
#include <thread>

#include "platform/message_box.h"

struct SDL_Window;

namespace platform {

class SdlMessageBox final : public MessageBoxBackend {
 public:
  SdlMessageBox();
  // The window the boxes belong to (may be null).
  void SetParentWindow(SDL_Window* window) { parent_ = window; }
  MessageBoxResult Show(const MessageBoxRequest& request) override;

 private:
  std::thread::id mainThread_;
  SDL_Window* parent_ = nullptr;
};

}  // namespace platform
