#pragma once
// Message boxes behind one small interface. SDL programs install the SDL back end, Qt programs
// the Qt one; without either (or without a display) the text goes to stderr.
#include <memory>
#include <string>

namespace platform {

enum class MessageBoxIcon { Information, Warning, Error, Question };
enum class MessageBoxButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageBoxResult { Ok, Cancel, Yes, No };

// Title and text are UTF-8.
struct MessageBoxRequest {
  std::string title;
  std::string text;
  MessageBoxIcon icon = MessageBoxIcon::Information;
  MessageBoxButtons buttons = MessageBoxButtons::Ok;
};

class MessageBoxBackend {
 public:
  virtual ~MessageBoxBackend() = default;
  virtual MessageBoxResult Show(const MessageBoxRequest& request) = 0;
};

// Writes the box to stderr and answers with the first button (Ok or Yes).
class StderrMessageBox final : public MessageBoxBackend {
 public:
  MessageBoxResult Show(const MessageBoxRequest& request) override;
};

// Installs the back end used by ShowMessageBox; none restores the stderr one.
void SetMessageBoxBackend(std::unique_ptr<MessageBoxBackend> backend);

MessageBoxResult ShowMessageBox(const MessageBoxRequest& request);
MessageBoxResult ShowMessageBox(const std::string& title, const std::string& text,
                                MessageBoxIcon icon = MessageBoxIcon::Information,
                                MessageBoxButtons buttons = MessageBoxButtons::Ok);

// The answer a box gives when nobody can be asked: the first button.
MessageBoxResult DefaultAnswer(MessageBoxButtons buttons);

}  // namespace platform
