#include "framework/crash/crash_reporter.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/files.h"
#include "temp_folder.h"

// The reporter, not the sanitizers, must answer the faults these tests raise.
extern "C" const char* __asan_default_options() {
  return "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:handle_abort=0:allow_user_segv_handler=1";
}
extern "C" const char* __ubsan_default_options() {
  return "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:handle_abort=0";
}

namespace Vexa {
namespace {

int* volatile g_nowhere = nullptr;
volatile int g_zero = 0;
volatile int g_sink = 0;

__attribute__((noinline, no_sanitize("address", "undefined"))) void WriteThroughNull() { *g_nowhere = 1; }
__attribute__((noinline, no_sanitize("address", "undefined"))) void DivideByZero() { g_sink = 100 / g_zero; }
__attribute__((noinline)) void Throw() { throw std::runtime_error("broken"); }
void ThrowUncaught() noexcept { Throw(); }

void InstallForTest(const std::string& viewer = "/nonexistent/viewer") {
  CrashReporterOptions options;
  options.program = "crashtest";
  options.viewerPath = viewer;
  options.supportAddress = "support@example.invalid";
  InstallCrashReporter(options);
  SetCrashDescriber([] { return std::string("Product: Test\r\nVersion: 1.0\r\n"); });
}

// A marker file written by an exit handler: a crash must not run it.
const char* g_shutdownMarker = nullptr;
void NormalShutdown() {
  if (g_shutdownMarker) std::ofstream(g_shutdownMarker) << "shut down";
}

class CrashDeathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("GAMES_DATA_DIR", folder.path().c_str(), 1);
    setenv("GAMES_CRASH_VIEWER", "0", 1);
    marker = folder / "shutdown";
    g_shutdownMarker = marker.c_str();
  }
  std::vector<std::string> ReportLines() {
    std::vector<std::string> lines;
    auto text = platform::ReadWholeFile(folder / "crash.txt");
    if (!text) return lines;
    std::istringstream in(*text);
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    return lines;
  }
  TempFolder folder;
  std::string marker;
};

TEST_F(CrashDeathTest, ANullWriteIsAnAccessViolation) {
  EXPECT_EXIT(
      {
        InstallForTest();
        std::atexit(NormalShutdown);
        WriteThroughNull();
      },
      ::testing::ExitedWithCode(3), "Access Violation");
  auto lines = ReportLines();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_TRUE(lines[0].starts_with("Exception: Access Violation (code 0xc0000005) at address ")) << lines[0];
  EXPECT_NE(lines[0].find(" in thread "), std::string::npos);
  EXPECT_TRUE(lines[1].starts_with("Module: framework_crash_tests")) << lines[1];
  EXPECT_TRUE(lines[2].starts_with("Logical Address: ")) << lines[2];
  EXPECT_EQ(lines[3], "");
  auto text = *platform::ReadWholeFile(folder / "crash.txt");
  EXPECT_NE(text.find("RIP:"), std::string::npos);
  EXPECT_NE(text.find("\r\nProduct: Test\r\nVersion: 1.0\r\n"), std::string::npos);
  struct stat st {};
  EXPECT_NE(stat(marker.c_str(), &st), 0) << "the normal shutdown ran";
}

TEST_F(CrashDeathTest, ADivisionByZeroAndAnUncaughtExceptionAreNamed) {
  struct Case { void (*fault)(); const char* firstLine; };
  const Case cases[] = {
      {DivideByZero, "Exception: Integer Divide by Zero (code 0xc0000094) at address "},
      {ThrowUncaught, "Unknown exception: (code 0xe06d7363) at address "},
  };
  for (const Case& c : cases) {
    EXPECT_EXIT(
        {
          InstallForTest();
          c.fault();
        },
        ::testing::ExitedWithCode(3), "");
    auto lines = ReportLines();
    ASSERT_FALSE(lines.empty()) << c.firstLine;
    EXPECT_TRUE(lines[0].starts_with(c.firstLine)) << lines[0];
  }
}

TEST_F(CrashDeathTest, TheViewerIsStartedWithTheReportAndTheFrames) {
  std::string viewer = folder / "viewer.sh";
  std::string seen = folder / "viewer-args";
  std::ofstream(viewer) << "#!/bin/sh\necho \"$@\" > '" << seen << "'\n";
  chmod(viewer.c_str(), 0755);
  setenv("GAMES_CRASH_VIEWER", "1", 1);
  EXPECT_EXIT(
      {
        InstallForTest(viewer);
        WriteThroughNull();
      },
      ::testing::ExitedWithCode(3), "");
  auto args = platform::ReadWholeFile(seen);
  ASSERT_TRUE(args);
  EXPECT_TRUE(args->starts_with("--report " + (folder / "crash.txt") + " --pid ")) << *args;
  EXPECT_NE(args->find("--support support@example.invalid "), std::string::npos) << *args;
}

TEST(CrashCodes, SignalsMapToTheTableOfNames) {
  struct Case { int signal, code; uintptr_t fault, sp; const char* name; };
  const Case cases[] = {
      {SIGSEGV, SEGV_MAPERR, 0, 0x7ff000000000, "Access Violation"},
      {SIGSEGV, SEGV_ACCERR, 0x7ff000000000 - 100, 0x7ff000000000, "Stack Overflow"},
      {SIGFPE, FPE_INTDIV, 0, 0, "Integer Divide by Zero"},
      {SIGFPE, FPE_INTOVF, 0, 0, "Integer Overflow"},
      {SIGFPE, FPE_FLTDIV, 0, 0, "Divide by Zero"},
      {SIGFPE, FPE_FLTINV, 0, 0, "Float Invalid Operation"},
      {SIGFPE, FPE_FLTSUB, 0, 0, "Array Bounds Exceeded"},
      {SIGILL, ILL_ILLOPC, 0, 0, "Illegal Instruction"},
      {SIGILL, ILL_PRVOPC, 0, 0, "Privileged Instruction"},
      {SIGBUS, BUS_ADRALN, 0, 0, "Data Type Misalignment"},
      {SIGBUS, BUS_OBJERR, 0, 0, "In Page Error"},
      {SIGTRAP, TRAP_BRKPT, 0, 0, "Breakpoint"},
      {SIGTRAP, TRAP_TRACE, 0, 0, "Single step"},
  };
  for (const Case& c : cases) {
    const char* name = ExceptionName(ExceptionCodeFor(c.signal, c.code, c.fault, c.sp));
    ASSERT_NE(name, nullptr) << c.name;
    EXPECT_STREQ(name, c.name);
  }
  EXPECT_EQ(ExceptionName(ExceptionCodeFor(SIGABRT, 0, 0, 0)), nullptr);
  EXPECT_EQ(ExceptionName(kUncaughtExceptionCode), nullptr);
}

TEST(CrashText, NumbersAreWrittenWithoutAllocating) {
  char buffer[32];
  platform::FixedText t(buffer, sizeof buffer);
  t.Hex(0xc0000005, 1, false).Add(" ").Hex(0x1a, 8).Add(" ").Dec(-42).Add(" ").Hex(0, 4);
  EXPECT_STREQ(t.data(), "c0000005 0000001A -42 0000");
  t.Add("and a tail that does not fit in the buffer");
  EXPECT_EQ(t.size(), sizeof buffer - 1);
}

}  // namespace
}  // namespace Vexa
