// One QApplication for every case of a Qt test program, made before the first case and gone
// after the last. The shared test main has chosen the offscreen platform by then.
#include <QApplication>
#include <gtest/gtest.h>

#include <cerrno>  // program_invocation_name
#include <memory>

namespace {

class QtApplication final : public ::testing::Environment {
 public:
  void SetUp() override { app_ = std::make_unique<QApplication>(argc_, argv_); }
  void TearDown() override { app_.reset(); }

 private:
  int argc_ = 1;
  char* argv_[2] = {program_invocation_name, nullptr};
  std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] ::testing::Environment* const kQtApplication =
    ::testing::AddGlobalTestEnvironment(new QtApplication);

}  // namespace
