#include "platform/message_box.h"

#include <cstdio>
#include <mutex>

namespace platform {
namespace {

std::mutex& BackendMutex() {
  static std::mutex m;
  return m;
}

std::unique_ptr<MessageBoxBackend>& Backend() {
  static std::unique_ptr<MessageBoxBackend> backend = std::make_unique<StderrMessageBox>();
  return backend;
}

}  // namespace

MessageBoxResult DefaultAnswer(MessageBoxButtons buttons) {
  return (buttons == MessageBoxButtons::YesNo || buttons == MessageBoxButtons::YesNoCancel)
             ? MessageBoxResult::Yes
             : MessageBoxResult::Ok;
}

MessageBoxResult StderrMessageBox::Show(const MessageBoxRequest& request) {
  std::fprintf(stderr, "[%s] %s\n", request.title.c_str(), request.text.c_str());
  return DefaultAnswer(request.buttons);
}

void SetMessageBoxBackend(std::unique_ptr<MessageBoxBackend> backend) {
  std::lock_guard lock(BackendMutex());
  Backend() = backend ? std::move(backend) : std::make_unique<StderrMessageBox>();
}

MessageBoxResult ShowMessageBox(const MessageBoxRequest& request) {
  MessageBoxBackend* backend;
  {
    std::lock_guard lock(BackendMutex());
    backend = Backend().get();
  }
  return backend->Show(request);
}

MessageBoxResult ShowMessageBox(const std::string& title, const std::string& text, MessageBoxIcon icon,
                                MessageBoxButtons buttons) {
  return ShowMessageBox(MessageBoxRequest{title, text, icon, buttons});
}

}  // namespace platform
