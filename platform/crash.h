#pragma once
// Fatal signals and uncaught C++ exceptions handed to one crash callback, in place of structured
// exceptions. The handlers run on an alternate stack; the callback runs inside the signal handler
// and may only do async-signal-safe work: the helpers below write text without allocating.
#include <cstddef>
#include <cstdint>

#include "platform/files.h"  // WriteAllToFd

namespace platform {

struct CrashRegister {
  const char* name;  // "RAX" ...; static text
  uint64_t value;
};

struct CrashEvent {
  int signal = 0;               // SIGSEGV, SIGFPE ...; 0 for an uncaught C++ exception
  int code = 0;                 // the signal's si_code
  uintptr_t faultAddress = 0;   // the address a memory fault touched
  uintptr_t pc = 0, sp = 0, fp = 0;
  long threadId = 0;
  const CrashRegister* registers = nullptr;  // the interrupted context's registers
  int registerCount = 0;
  const uintptr_t* frames = nullptr;  // return addresses, the faulting place first
  int frameCount = 0;
};

// Called once; the process ends when it returns (with _exit(3)).
using CrashCallback = void (*)(const CrashEvent& event);

// Installs the handlers for SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP and SIGABRT on an alternate
// stack and a terminate handler for uncaught exceptions. Calls backtrace once so that its later
// use in the handler loads nothing. A second call only replaces the callback.
void InstallCrashHandlers(CrashCallback callback);
// Puts back what was installed before.
void RemoveCrashHandlers();

// --- async-signal-safe helpers ---

// Text built in a fixed buffer; what does not fit is cut off.
class FixedText {
 public:
  FixedText(char* buffer, size_t capacity) : buf_(buffer), cap_(capacity) { Clear(); }
  void Clear();
  FixedText& Add(const char* text);
  FixedText& Add(const char* text, size_t length);
  // Hexadecimal with at least `minDigits` digits.
  FixedText& Hex(uint64_t value, int minDigits = 1, bool upper = true);
  FixedText& Dec(int64_t value);
  const char* data() const { return buf_; }
  size_t size() const { return len_; }

 private:
  char* buf_;
  size_t cap_;
  size_t len_ = 0;
};

// Writing to an open descriptor: WriteAllToFd in platform/files.h.

// Writes `tempPath` and renames it over `path` (both prepared in advance).
bool ReplaceFileSignalSafe(const char* path, const char* tempPath, const char* data, size_t length);

// Where an address lies: the loaded module's file name (without folders), the loadable segment
// (counted from 1) and the offset inside it. Uses a table of modules taken outside the handler.
struct ModuleAddress {
  const char* module = "";
  int segment = 0;
  uintptr_t offset = 0;
};
bool LookUpModuleAddress(uintptr_t address, ModuleAddress* out);
// Takes the table of loaded modules again (at installation and whenever libraries were loaded).
void RefreshModuleTable();

}  // namespace platform
