#include "framework/crash/viewer/crash_symbolizer.h"

#include <cxxabi.h>
#include <elfutils/libdwfl.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/crash.h"

namespace Vexa {
namespace {

std::string HexText(uint64_t v, int digits) {
  char buf[24];
  platform::FixedText t(buf, sizeof buf);
  t.Hex(v, digits);
  return t.data();
}

std::string Demangled(const char* name) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status), &std::free);
  return status == 0 && out ? std::string(out.get()) : std::string(name);
}

}  // namespace

bool ParseCrashFrame(const std::string& text, CrashFrame* out) {
  size_t colon = text.find(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 >= text.size()) return false;
  char* end = nullptr;
  errno = 0;
  unsigned long long pc = std::strtoull(text.c_str(), &end, 16);
  if (end != text.c_str() + colon || errno) return false;
  unsigned long long fp = std::strtoull(text.c_str() + colon + 1, &end, 16);
  if (*end != '\0' || errno) return false;
  out->pc = static_cast<uintptr_t>(pc);
  out->fp = static_cast<uintptr_t>(fp);
  return true;
}

std::string SymbolizeReport(const std::string& report, pid_t pid, const std::vector<CrashFrame>& frames) {
  static char* debugPath = nullptr;
  static const Dwfl_Callbacks callbacks = {dwfl_linux_proc_find_elf, dwfl_standard_find_debuginfo, nullptr, &debugPath};
  Dwfl* dwfl = dwfl_begin(&callbacks);
  if (!dwfl) return report;
  dwfl_report_begin(dwfl);
  bool ok = dwfl_linux_proc_report(dwfl, pid) == 0;
  dwfl_report_end(dwfl, nullptr, nullptr);
  std::string out = report;
  for (size_t i = 0; ok && i < frames.size(); ++i) {
    const CrashFrame& f = frames[i];
    // A return address points after its call: look up the call itself.
    Dwarf_Addr lookup = i == 0 ? f.pc : f.pc - 1;
    Dwfl_Module* module = dwfl_addrmodule(dwfl, lookup);
    if (!module) continue;
    GElf_Off offset = 0;
    GElf_Sym sym;
    const char* name = dwfl_module_addrinfo(module, lookup, &offset, &sym, nullptr, nullptr, nullptr);
    if (!name) continue;
    const std::string raw = HexText(f.pc, 8) + "  " + HexText(f.fp, 8) + "  ";
    size_t at = out.find(raw);
    if (at == std::string::npos) continue;
    size_t end = out.find("\r\n", at);
    if (end == std::string::npos) end = out.size();
    uint64_t displacement = f.pc - (lookup - offset);
    out.replace(at, end - at, HexText(f.fp, 8) + " " + HexText(f.pc, 8) + " " + Demangled(name) + "+" +
                                  HexText(displacement, 1));
  }
  dwfl_end(dwfl);
  return out;
}

}  // namespace Vexa
