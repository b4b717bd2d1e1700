#pragma once
// The message-box back end of the Qt programs (QMessageBox on the GUI thread; stderr elsewhere
// or without a QApplication).
#include "platform/message_box.h"

namespace platform {

class QtMessageBox final : public MessageBoxBackend {
 public:
  MessageBoxResult Show(const MessageBoxRequest& request) override;
};

}  // namespace platform
