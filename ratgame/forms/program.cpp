#include "ratgame/forms/program.h"

namespace quirapo {

void Program::Start() {
  splash_ = new Form4(
      services_, [this] { main_ = std::make_unique<Form1>(services_); },
      [this] {
        if (main_) main_->ShowAsLoaded();
      });
  splash_->show();
}

}  // namespace quirapo
