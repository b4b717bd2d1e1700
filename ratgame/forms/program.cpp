#include "ratgame/forms/program.h"

#include "ratgame/forms/form4.h"

namespace quirapo {

void Program::Start() {
  // The splash deletes itself when it closes.
  auto* splash = new Form4(
      services_, [this] { main_ = std::make_unique<Form1>(services_); },
      [this] {
        if (main_) main_->ShowAsLoaded();
      });
  splash->show();
}

}  // namespace quirapo
