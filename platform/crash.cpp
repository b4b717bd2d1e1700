#include "platform/crash.h"

#include <execinfo.h>
#include <fcntl.h>
#include <link.h>
#include <signal.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <exception>

namespace platform {
namespace {

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGABRT};
constexpr int kSignalCount = sizeof kSignals / sizeof kSignals[0];
constexpr size_t kAltStackBytes = 256 * 1024;
constexpr int kMostFrames = 64;

std::atomic<CrashCallback> g_callback{nullptr};
std::atomic<bool> g_installed{false};
std::atomic<bool> g_reporting{false};
struct sigaction g_previous[kSignalCount];
std::terminate_handler g_previousTerminate = nullptr;
alignas(16) char g_altStack[kAltStackBytes];

// --- the module table, filled outside the handler ---
constexpr int kMostModules = 512;
constexpr int kMostSegments = 8;
struct Module {
  char name[128];
  uintptr_t start[kMostSegments];
  uintptr_t end[kMostSegments];
  int segments;
};
Module g_modules[2][kMostModules];
int g_moduleCount[2];
std::atomic<int> g_activeModules{0};

int AddModule(dl_phdr_info* info, size_t, void* data) {
  int table = *static_cast<int*>(data);
  int& count = g_moduleCount[table];
  if (count >= kMostModules) return 1;
  Module& m = g_modules[table][count];
  const char* path = info->dlpi_name;
  if (!path || !*path) {  // the program itself
    static char self[256];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    self[n > 0 ? n : 0] = '\0';
    path = self;
  }
  const char* slash = std::strrchr(path, '/');
  const char* base = slash ? slash + 1 : path;
  size_t length = strnlen(base, sizeof m.name - 1);
  std::memcpy(m.name, base, length);
  m.name[length] = '\0';
  m.segments = 0;
  for (int i = 0; i < info->dlpi_phnum && m.segments < kMostSegments; ++i) {
    const ElfW(Phdr)& ph = info->dlpi_phdr[i];
    if (ph.p_type != PT_LOAD) continue;
    m.start[m.segments] = info->dlpi_addr + ph.p_vaddr;
    m.end[m.segments] = info->dlpi_addr + ph.p_vaddr + ph.p_memsz;
    ++m.segments;
  }
  if (m.segments > 0) ++count;
  return 0;
}

long ThreadId() { return static_cast<long>(syscall(SYS_gettid)); }

CrashRegister g_registers[32];

int ReadRegisters(void* context, CrashEvent& e) {
  int n = 0;
#if defined(__x86_64__)
  const auto* uc = static_cast<const ucontext_t*>(context);
  const greg_t* g = uc->uc_mcontext.gregs;
  struct { const char* name; int index; } const table[] = {
      {"RAX", REG_RAX}, {"RBX", REG_RBX}, {"RCX", REG_RCX}, {"RDX", REG_RDX}, {"RSI", REG_RSI},
      {"RDI", REG_RDI}, {"RIP", REG_RIP}, {"RSP", REG_RSP}, {"RBP", REG_RBP}, {"R8", REG_R8},
      {"R9", REG_R9},   {"R10", REG_R10}, {"R11", REG_R11}, {"R12", REG_R12}, {"R13", REG_R13},
      {"R14", REG_R14}, {"R15", REG_R15}, {"Flags", REG_EFL}};
  for (const auto& r : table) g_registers[n++] = {r.name, static_cast<uint64_t>(g[r.index])};
  const uint64_t segs = static_cast<uint64_t>(g[REG_CSGSFS]);  // cs, gs, fs, ss in 16-bit pieces
  g_registers[n++] = {"CS", segs & 0xffff};
  g_registers[n++] = {"GS", (segs >> 16) & 0xffff};
  g_registers[n++] = {"FS", (segs >> 32) & 0xffff};
  g_registers[n++] = {"SS", (segs >> 48) & 0xffff};
  e.pc = static_cast<uintptr_t>(g[REG_RIP]);
  e.sp = static_cast<uintptr_t>(g[REG_RSP]);
  e.fp = static_cast<uintptr_t>(g[REG_RBP]);
#elif defined(__aarch64__)
  const auto* uc = static_cast<const ucontext_t*>(context);
  e.pc = uc->uc_mcontext.pc;
  e.sp = uc->uc_mcontext.sp;
  e.fp = uc->uc_mcontext.regs[29];
  g_registers[n++] = {"PC", e.pc};
  g_registers[n++] = {"SP", e.sp};
  g_registers[n++] = {"FP", e.fp};
#else
  (void)context;
#endif
  e.registers = g_registers;
  return n;
}

uintptr_t g_frames[kMostFrames];

// The return addresses from the faulting place on: backtrace's frames from the first one at or
// after the interrupted program counter (the handler's own frames come before it).
void CollectFrames(CrashEvent& e) {
  void* raw[kMostFrames];
  int n = backtrace(raw, kMostFrames);
  int first = 0;
  int k = 0;
  if (e.pc) {
    first = -1;
    for (int i = 0; i < n && first < 0; ++i)
      if (reinterpret_cast<uintptr_t>(raw[i]) == e.pc) first = i;
    if (first < 0) {  // not found: the faulting place, then everything below the handler
      g_frames[k++] = e.pc;
      first = 2;
    }
  }
  for (int i = first; i < n && k < kMostFrames; ++i) g_frames[k++] = reinterpret_cast<uintptr_t>(raw[i]);
  e.frames = g_frames;
  e.frameCount = k;
}

[[noreturn]] void Report(CrashEvent& e) {
  if (g_reporting.exchange(true)) _exit(3);  // a fault while reporting ends at once
  e.threadId = ThreadId();
  CollectFrames(e);
  if (CrashCallback cb = g_callback.load()) cb(e);
  _exit(3);
}

void OnSignal(int signal, siginfo_t* info, void* context) {
  CrashEvent e;
  e.signal = signal;
  e.code = info ? info->si_code : 0;
  e.faultAddress = info ? reinterpret_cast<uintptr_t>(info->si_addr) : 0;
  e.registerCount = ReadRegisters(context, e);
  Report(e);
}

[[noreturn]] void OnTerminate() {
  CrashEvent e;
  void* raw[3];
  int n = backtrace(raw, 3);
  e.pc = n > 1 ? reinterpret_cast<uintptr_t>(raw[1]) : 0;
  Report(e);
}

}  // namespace

void RefreshModuleTable() {
  int table = 1 - g_activeModules.load();
  g_moduleCount[table] = 0;
  dl_iterate_phdr(AddModule, &table);
  g_activeModules = table;
}

bool LookUpModuleAddress(uintptr_t address, ModuleAddress* out) {
  int table = g_activeModules.load();
  for (int i = 0; i < g_moduleCount[table]; ++i) {
    const Module& m = g_modules[table][i];
    for (int s = 0; s < m.segments; ++s) {
      if (address >= m.start[s] && address < m.end[s]) {
        out->module = m.name;
        out->segment = s + 1;
        out->offset = address - m.start[s];
        return true;
      }
    }
  }
  return false;
}

void InstallCrashHandlers(CrashCallback callback) {
  g_callback = callback;
  if (g_installed.exchange(true)) return;
  void* warm[2];
  backtrace(warm, 2);  // loads the unwinder now, not in the handler
  RefreshModuleTable();
  stack_t ss{};
  ss.ss_sp = g_altStack;
  ss.ss_size = sizeof g_altStack;
  sigaltstack(&ss, nullptr);
  struct sigaction sa {};
  sa.sa_sigaction = OnSignal;
  sa.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&sa.sa_mask);
  for (int i = 0; i < kSignalCount; ++i) sigaction(kSignals[i], &sa, &g_previous[i]);
  g_previousTerminate = std::set_terminate(OnTerminate);
}

void RemoveCrashHandlers() {
  if (!g_installed.exchange(false)) return;
  for (int i = 0; i < kSignalCount; ++i) sigaction(kSignals[i], &g_previous[i], nullptr);
  std::set_terminate(g_previousTerminate);
  g_callback = nullptr;
}

// --- FixedText and writing ---

void FixedText::Clear() {
  len_ = 0;
  if (cap_) buf_[0] = '\0';
}

FixedText& FixedText::Add(const char* text, size_t length) {
  if (!cap_) return *this;
  while (length-- > 0 && len_ + 1 < cap_) buf_[len_++] = *text++;
  buf_[len_] = '\0';
  return *this;
}

FixedText& FixedText::Add(const char* text) { return Add(text, text ? std::strlen(text) : 0); }

FixedText& FixedText::Hex(uint64_t value, int minDigits, bool upper) {
  const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  char tmp[16];
  int n = 0;
  do {
    tmp[n++] = digits[value & 0xf];
    value >>= 4;
  } while (value && n < 16);
  while (n < minDigits && n < 16) tmp[n++] = '0';
  char out[16];
  for (int i = 0; i < n; ++i) out[i] = tmp[n - 1 - i];
  return Add(out, static_cast<size_t>(n));
}

FixedText& FixedText::Dec(int64_t value) {
  char tmp[24];
  int n = 0;
  uint64_t v = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  do {
    tmp[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v);
  if (value < 0) tmp[n++] = '-';
  char out[24];
  for (int i = 0; i < n; ++i) out[i] = tmp[n - 1 - i];
  return Add(out, static_cast<size_t>(n));
}

bool ReplaceFileSignalSafe(const char* path, const char* tempPath, const char* data, size_t length) {
  int fd = open(tempPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = WriteAllToFd(fd, data, length);
  ok = fsync(fd) == 0 && ok;
  ok = close(fd) == 0 && ok;
  if (ok && rename(tempPath, path) != 0) ok = false;
  if (!ok) unlink(tempPath);
  return ok;
}

}  // namespace platform
