#pragma once
// The framework's crash reporter: a fatal signal or an uncaught exception becomes a text report
// in "crash.txt" in the program's data folder, shown by a viewer process; the program then ends
// with exit code 3 without running its normal shutdown (no settings or saved game are written
// from a broken state).
#include <cstdint>
#include <functional>
#include <string>

#include "platform/crash.h"

namespace Vexa {

struct CrashReporterOptions {
  std::string program;         // the data folder's name ("winqor")
  std::string viewerPath;      // empty: "vexa_crash_viewer" in the program's folder
  std::string supportAddress;  // shown in the viewer's apology
};

// The code an uncaught C++ exception is reported with (not in the table of names).
inline constexpr uint32_t kUncaughtExceptionCode = 0xE06D7363;

// The exception code for a signal: SIGSEGV is an access violation (a stack overflow when the
// fault lies near the stack pointer), SIGFPE's kinds are the divide and float faults, and so on.
uint32_t ExceptionCodeFor(int signal, int code, uintptr_t faultAddress, uintptr_t stackPointer);
// The name of a code in the table, or null.
const char* ExceptionName(uint32_t code);

// The report (everything but the application's lines) for an event; async-signal-safe.
void FormatCrashReport(const platform::CrashEvent& event, platform::FixedText& out);

// Installs the handlers. The environment variable GAMES_CRASH_VIEWER=0 turns the viewer off.
void InstallCrashReporter(const CrashReporterOptions& options);
void RemoveCrashReporter();

// The support address shown in the viewer's apology; the reporter is installed before the
// program's settings are read, which then give it.
void SetCrashSupportAddress(const std::string& address);
std::string CrashSupportAddress();

// The application's lines for the report (its DescribeForCrashReport), copied now so that the
// handler only reads prepared text.
void SetCrashDescription(const std::string& lines);
// The registration hook: the application gives a describer once and calls
// RefreshCrashDescription whenever its description may have changed (once a second will do).
void SetCrashDescriber(std::function<std::string()> describer);
void RefreshCrashDescription();

// The path the report is written to (after InstallCrashReporter).
std::string CrashReportPath();

// Installs the reporter for its lifetime: a static object of the program.
class CrashReporterInstaller {
 public:
  explicit CrashReporterInstaller(const CrashReporterOptions& options) { InstallCrashReporter(options); }
  ~CrashReporterInstaller() { RemoveCrashReporter(); }
  CrashReporterInstaller(const CrashReporterInstaller&) = delete;
  CrashReporterInstaller& operator=(const CrashReporterInstaller&) = delete;
};

}  // namespace Vexa
