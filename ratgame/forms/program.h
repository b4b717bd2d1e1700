#pragma once
// The program's forms from the splash on: owns the main form once the splash has loaded it.
#include <memory>

#include "ratgame/forms/form1.h"
#include "ratgame/forms/services.h"

namespace quirapo {

class Program {
 public:
  explicit Program(Services& services) : services_(services) {}
  // Shows the splash form; the main form follows from its timer.
  void Start();
  Form1* mainForm() { return main_.get(); }

 private:
  Services& services_;
  std::unique_ptr<Form1> main_;
};

}  // namespace quirapo
