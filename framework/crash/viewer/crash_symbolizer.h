#pragma once
// Puts function names into a crash report's stack trace: each raw frame line
// ("<pc>  <frame>  <segment>:<offset> <module>") whose address has a symbol in the crashed
// process becomes "<frame> <pc> <demangled name>+<displacement>".
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Vexa {

struct CrashFrame {
  uintptr_t pc = 0;
  uintptr_t fp = 0;
};

// "7f00abc:0" -> a frame; false for anything else.
bool ParseCrashFrame(const std::string& text, CrashFrame* out);

// The report with the symbols of process `pid` (which must still be alive) filled in.
std::string SymbolizeReport(const std::string& report, pid_t pid, const std::vector<CrashFrame>& frames);

}  // namespace Vexa
