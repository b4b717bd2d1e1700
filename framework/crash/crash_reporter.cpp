#include "framework/crash/crash_reporter.h"

#include <SDL.h>
#include <signal.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "platform/folders.h"

extern char** environ;

namespace Vexa {
namespace {

struct NamedCode {
  uint32_t code;
  const char* name;
};
constexpr NamedCode kExceptionNames[] = {
    {0x40000005, "Segment Notification"},  {0x80000003, "Breakpoint"},
    {0x80000004, "Single step"},           {0x0, "Wait 0"},
    {0x80, "Abandoned Wait 0"},            {0xC0, "User APC"},
    {0x102, "Timeout"},                    {0x103, "Pending"},
    {0x80000001, "Guard Page Violation"},  {0x80000002, "Data Type Misalignment"},
    {0xC0000005, "Access Violation"},      {0xC0000006, "In Page Error"},
    {0xC0000017, "No Memory"},             {0xC000001D, "Illegal Instruction"},
    {0xC0000025, "Noncontinuable Exception"}, {0xC0000026, "Invalid Disposition"},
    {0xC000008C, "Array Bounds Exceeded"}, {0xC000008D, "Float Denormal Operand"},
    {0xC000008E, "Divide by Zero"},        {0xC000008F, "Float Inexact Result"},
    {0xC0000090, "Float Invalid Operation"}, {0xC0000091, "Float Overflow"},
    {0xC0000092, "Float Stack Check"},     {0xC0000093, "Float Underflow"},
    {0xC0000094, "Integer Divide by Zero"}, {0xC0000095, "Integer Overflow"},
    {0xC0000096, "Privileged Instruction"}, {0xC00000FD, "Stack Overflow"},
    {0xC000013A, "Ctrl+C Exit"},
};
constexpr uint32_t kAbortCode = 0x40000015;  // a fatal application exit; not in the table
constexpr uintptr_t kStackOverflowReach = 64 * 1024;

// Everything the handler needs, prepared outside it.
char g_reportPath[4096];
char g_tempPath[4096 + 8];
char g_viewerPath[4096];
char g_support[256];
char g_systemLines[1024];
bool g_viewerOn = false;

constexpr size_t kDescriptionBytes = 16 * 1024;
char g_description[2][kDescriptionBytes];
std::atomic<int> g_activeDescription{0};
std::mutex g_descriptionMutex;
std::function<std::string()> g_describer;

char g_report[128 * 1024];

void Copy(char* to, size_t size, const std::string& from) {
  size_t n = std::min(size - 1, from.size());
  std::memcpy(to, from.data(), n);
  to[n] = '\0';
}

const platform::CrashRegister* FindRegister(const platform::CrashEvent& e, const char* name) {
  for (int i = 0; i < e.registerCount; ++i)
    if (std::strcmp(e.registers[i].name, name) == 0) return &e.registers[i];
  return nullptr;
}

// The named registers the context has, on one line.
void RegisterLine(const platform::CrashEvent& e, platform::FixedText& out, const char* const* names, int digits) {
  bool any = false;
  for (int i = 0; names[i]; ++i) {
    const platform::CrashRegister* r = FindRegister(e, names[i]);
    if (!r) continue;
    if (any) out.Add(" ");
    out.Add(r->name).Add(":").Hex(r->value, digits);
    any = true;
  }
  if (any) out.Add("\r\n");
}

// The raw trace line of a frame; the viewer finds the same text again to put a symbol in.
void FrameLine(uintptr_t pc, uintptr_t fp, platform::FixedText& out) {
  platform::ModuleAddress where;
  bool known = platform::LookUpModuleAddress(pc, &where);
  out.Hex(pc, 8).Add("  ").Hex(fp, 8).Add("  ").Hex(known ? where.segment : 0, 4).Add(":");
  out.Hex(known ? where.offset : 0, 8).Add(" ").Add(known ? where.module : "?").Add("\r\n");
}

void WriteReport(const platform::CrashEvent& e) {
  platform::FixedText text(g_report, sizeof g_report);
  FormatCrashReport(e, text);
  const char* description = g_description[g_activeDescription.load()];
  if (*description) text.Add("\r\n").Add(description);
  text.Add("\r\n");
  platform::WriteAllToFd(2, text.data(), text.size());
  platform::ReplaceFileSignalSafe(g_reportPath, g_tempPath, text.data(), text.size());
}

void RunViewer(const platform::CrashEvent& e) {
  if (!g_viewerOn || access(g_viewerPath, X_OK) != 0) return;
  // Arguments: the report, the crashed process and each frame as "pc:fp" in hexadecimal.
  static char pool[64 * 48];
  static char* argv[80];
  platform::FixedText pid(pool, 32);
  pid.Dec(getpid());
  int n = 0;
  argv[n++] = g_viewerPath;
  argv[n++] = const_cast<char*>("--report");
  argv[n++] = g_reportPath;
  argv[n++] = const_cast<char*>("--pid");
  argv[n++] = pool;
  argv[n++] = const_cast<char*>("--support");
  argv[n++] = g_support;
  char* next = pool + 32;
  for (int i = 0; i < e.frameCount && n < 78; ++i, next += 48) {
    platform::FixedText frame(next, 48);
    frame.Hex(e.frames[i]).Add(":").Hex(i == 0 ? e.fp : 0);
    argv[n++] = next;
  }
  argv[n] = nullptr;
  pid_t child = fork();
  if (child == 0) {
    execve(g_viewerPath, argv, environ);
    _exit(127);
  }
  if (child < 0) return;
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
}

void OnCrash(const platform::CrashEvent& e) {
  WriteReport(e);
  RunViewer(e);
}

}  // namespace

uint32_t ExceptionCodeFor(int signal, int code, uintptr_t fault, uintptr_t sp) {
  switch (signal) {
    case 0:
      return kUncaughtExceptionCode;
    case SIGSEGV: {
      uintptr_t distance = fault > sp ? fault - sp : sp - fault;
      return distance < kStackOverflowReach ? 0xC00000FD : 0xC0000005;
    }
    case SIGBUS:
      return code == BUS_ADRALN ? 0x80000002 : 0xC0000006;
    case SIGFPE:
      switch (code) {
        case FPE_INTDIV: return 0xC0000094;
        case FPE_INTOVF: return 0xC0000095;
        case FPE_FLTDIV: return 0xC000008E;
        case FPE_FLTOVF: return 0xC0000091;
        case FPE_FLTUND: return 0xC0000093;
        case FPE_FLTRES: return 0xC000008F;
        case FPE_FLTINV: return 0xC0000090;
        case FPE_FLTSUB: return 0xC000008C;
        default: return 0xC0000090;
      }
    case SIGILL:
      return (code == ILL_PRVOPC || code == ILL_PRVREG) ? 0xC0000096 : 0xC000001D;
    case SIGTRAP:
      return code == TRAP_TRACE ? 0x80000004 : 0x80000003;
    default:
      return kAbortCode;
  }
}

const char* ExceptionName(uint32_t code) {
  for (const NamedCode& n : kExceptionNames)
    if (n.code == code) return n.name;
  return nullptr;
}

void FormatCrashReport(const platform::CrashEvent& e, platform::FixedText& out) {
  const uint32_t code = ExceptionCodeFor(e.signal, e.code, e.faultAddress, e.sp);
  if (const char* name = ExceptionName(code)) out.Add("Exception: ").Add(name).Add(" (code 0x");
  else out.Add("Unknown exception: (code 0x");
  out.Hex(code, 1, false).Add(") at address ").Hex(e.pc, 8).Add(" in thread ").Hex(static_cast<uint64_t>(e.threadId));
  out.Add("\r\n");

  platform::ModuleAddress where;
  bool known = platform::LookUpModuleAddress(e.pc, &where);
  out.Add("Module: ").Add(known ? where.module : "?").Add("\r\n");
  out.Add("Logical Address: ").Hex(known ? where.segment : 0, 4).Add(":").Hex(known ? where.offset : 0, 8);
  out.Add("\r\n\r\n");

  for (int i = 0; i < e.frameCount; ++i) FrameLine(e.frames[i], i == 0 ? e.fp : 0, out);
  out.Add("\r\n");

  static const char* const general[] = {"RAX", "RBX", "RCX", "RDX", "RSI", "RDI", nullptr};
  static const char* const pointers[] = {"RIP", "RSP", "RBP", "PC", "SP", "FP", nullptr};
  static const char* const more[] = {"R8", "R9", "R10", "R11", "R12", "R13", "R14", "R15", nullptr};
  static const char* const segments[] = {"CS", "SS", "FS", "GS", nullptr};
  static const char* const flags[] = {"Flags", nullptr};
  RegisterLine(e, out, general, 8);
  RegisterLine(e, out, pointers, 8);
  RegisterLine(e, out, more, 8);
  RegisterLine(e, out, segments, 4);
  RegisterLine(e, out, flags, 8);
  out.Add("\r\n");
  out.Add(g_systemLines);
}

void InstallCrashReporter(const CrashReporterOptions& options) {
  std::string folder = platform::EnsureDataFolder(options.program.empty() ? "vexa" : options.program);
  std::string path = folder.empty() ? "crash.txt" : platform::JoinPath(folder, "crash.txt");
  Copy(g_reportPath, sizeof g_reportPath, path);
  Copy(g_tempPath, sizeof g_tempPath, path + ".tmp");
  Copy(g_viewerPath, sizeof g_viewerPath,
       options.viewerPath.empty() ? platform::JoinPath(platform::ProgramFolder(), "vexa_crash_viewer")
                                  : options.viewerPath);
  Copy(g_support, sizeof g_support, options.supportAddress);
  const char* viewer = std::getenv("GAMES_CRASH_VIEWER");
  g_viewerOn = !(viewer && (std::strcmp(viewer, "0") == 0 || std::strcmp(viewer, "off") == 0));

  std::string system;
  utsname u{};
  if (uname(&u) == 0)
    system += std::string("System Ver: ") + u.sysname + " " + u.release + " " + u.version + " " + u.machine + "\r\n";
  SDL_version sdl;
  SDL_GetVersion(&sdl);
  system += "SDL Ver: " + std::to_string(sdl.major) + "." + std::to_string(sdl.minor) + "." +
            std::to_string(sdl.patch) + "\r\n";
  Copy(g_systemLines, sizeof g_systemLines, system);
  platform::InstallCrashHandlers(OnCrash);
}

void RemoveCrashReporter() { platform::RemoveCrashHandlers(); }

std::string CrashReportPath() { return g_reportPath; }

void SetCrashSupportAddress(const std::string& address) { Copy(g_support, sizeof g_support, address); }

std::string CrashSupportAddress() { return g_support; }

void SetCrashDescription(const std::string& lines) {
  std::lock_guard lock(g_descriptionMutex);
  int next = 1 - g_activeDescription.load();
  Copy(g_description[next], kDescriptionBytes, lines);
  g_activeDescription = next;
}

void SetCrashDescriber(std::function<std::string()> describer) {
  {
    std::lock_guard lock(g_descriptionMutex);
    g_describer = std::move(describer);
  }
  RefreshCrashDescription();
}

void RefreshCrashDescription() {
  std::function<std::string()> describer;
  {
    std::lock_guard lock(g_descriptionMutex);
    describer = g_describer;
  }
  SetCrashDescription(describer ? describer() : std::string());
  platform::RefreshModuleTable();  // libraries may have been loaded since
}

}  // namespace Vexa
