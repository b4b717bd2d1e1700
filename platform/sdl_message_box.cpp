#include "platform/sdl_message_box.h"

#include <SDL.h>

#include <cstdlib>
#include <vector>

namespace platform {

SdlMessageBox::SdlMessageBox() : mainThread_(std::this_thread::get_id()) {}

MessageBoxResult SdlMessageBox::Show(const MessageBoxRequest& request) {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  bool headless = driver && std::string(driver) == "dummy";
  if (headless || std::this_thread::get_id() != mainThread_) return StderrMessageBox().Show(request);

  struct Choice {
    MessageBoxResult result;
    const char* label;
  };
  std::vector<Choice> choices;
  switch (request.buttons) {
    case MessageBoxButtons::Ok: choices = {{MessageBoxResult::Ok, "OK"}}; break;
    case MessageBoxButtons::OkCancel: choices = {{MessageBoxResult::Ok, "OK"}, {MessageBoxResult::Cancel, "Cancel"}}; break;
    case MessageBoxButtons::YesNo: choices = {{MessageBoxResult::Yes, "Yes"}, {MessageBoxResult::No, "No"}}; break;
    case MessageBoxButtons::YesNoCancel:
      choices = {{MessageBoxResult::Yes, "Yes"}, {MessageBoxResult::No, "No"}, {MessageBoxResult::Cancel, "Cancel"}};
      break;
  }
  std::vector<SDL_MessageBoxButtonData> buttons;
  for (size_t i = 0; i < choices.size(); ++i) {
    Uint32 flags = 0;
    if (i == 0) flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    if (choices[i].result == MessageBoxResult::Cancel || (choices.size() == 2 && i == 1 && choices[i].result == MessageBoxResult::No))
      flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    buttons.push_back({flags, static_cast<int>(i), choices[i].label});
  }
  Uint32 flags = SDL_MESSAGEBOX_INFORMATION;
  if (request.icon == MessageBoxIcon::Warning) flags = SDL_MESSAGEBOX_WARNING;
  if (request.icon == MessageBoxIcon::Error) flags = SDL_MESSAGEBOX_ERROR;
  SDL_MessageBoxData data{};
  data.flags = flags;
  data.window = parent_;
  data.title = request.title.c_str();
  data.message = request.text.c_str();
  data.numbuttons = static_cast<int>(buttons.size());
  data.buttons = buttons.data();
  int pressed = -1;
  if (SDL_ShowMessageBox(&data, &pressed) != 0) return StderrMessageBox().Show(request);
  if (pressed < 0 || pressed >= static_cast<int>(choices.size())) {
    return request.buttons == MessageBoxButtons::Ok ? MessageBoxResult::Ok
           : request.buttons == MessageBoxButtons::YesNo ? MessageBoxResult::No
                                                         : MessageBoxResult::Cancel;
  }
  return choices[static_cast<size_t>(pressed)].result;
}

}  // namespace platform
