#include "brickgame/app/system_info.h"

#include <sys/utsname.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "platform/files.h"

namespace glendrix {
namespace {

std::string Utsname(int which) {
  struct utsname u {};
  if (::uname(&u) != 0) return {};
  return which == 0 ? u.release : which == 1 ? u.version : u.machine;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The value of "key: value" lines (cpuinfo) or "Key: value kB" lines (meminfo).
std::string Field(const std::string& line, const std::string& key) {
  if (line.rfind(key, 0) != 0) return {};
  const size_t colon = line.find(':');
  if (colon == std::string::npos) return {};
  std::string rest = line.substr(colon + 1);
  const size_t start = rest.find_first_not_of(" \t");
  return start == std::string::npos ? std::string() : rest.substr(start);
}

uint64_t Kilobytes(const std::string& value) {
  return std::strtoull(value.c_str(), nullptr, 10) * 1024ull;
}

struct LanguageEntry {
  const char* language;
  const char* region;  // nullptr: any region
  uint16_t id;
  const char* name;
};
// Languages by ISO code, with the regional variants that have ids of their own first.
const LanguageEntry kLanguages[] = {
    {"en", "GB", 0x809, "United Kingdom"}, {"en", "AU", 0xC09, "Australian"}, {"en", "CA", 0x1009, "Canadian"},
    {"en", nullptr, 0x409, "US"},          {"de", "AT", 0xC07, "German (Austria)"},
    {"de", "CH", 0x807, "Swiss German"},   {"de", nullptr, 0x407, "German"},
    {"fr", "CA", 0xC0C, "Canadian French"}, {"fr", "BE", 0x80C, "Belgian French"},
    {"fr", "CH", 0x100C, "Swiss French"},  {"fr", nullptr, 0x40C, "French"},
    {"ru", nullptr, 0x419, "Russian"},     {"uk", nullptr, 0x422, "Ukrainian"},
    {"be", nullptr, 0x423, "Belarusian"},  {"pl", nullptr, 0x415, "Polish"},
    {"cs", nullptr, 0x405, "Czech"},       {"es", nullptr, 0x40A, "Spanish"},
    {"it", nullptr, 0x410, "Italian"},     {"pt", "BR", 0x416, "Portuguese (Brazilian)"},
    {"pt", nullptr, 0x816, "Portuguese"},  {"nl", nullptr, 0x413, "Dutch"},
    {"sv", nullptr, 0x41D, "Swedish"},     {"fi", nullptr, 0x40B, "Finnish"},
    {"da", nullptr, 0x406, "Danish"},      {"nb", nullptr, 0x414, "Norwegian"},
    {"hu", nullptr, 0x40E, "Hungarian"},   {"tr", nullptr, 0x41F, "Turkish"},
    {"el", nullptr, 0x408, "Greek"},       {"ja", nullptr, 0x411, "Japanese"},
    {"zh", nullptr, 0x804, "Chinese (Simplified)"}, {"ko", nullptr, 0x412, "Korean"},
};

const LanguageEntry* FindLanguage(const std::string& locale) {
  // "ll_RR.codeset@modifier"
  std::string base = locale.substr(0, locale.find_first_of(".@"));
  const size_t sep = base.find_first_of("_-");
  const std::string language = Lower(base.substr(0, sep));
  std::string region = sep == std::string::npos ? std::string() : base.substr(sep + 1);
  for (char& c : region) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const LanguageEntry& e : kLanguages) {
    if (language == e.language && (e.region == nullptr || region == e.region)) return &e;
  }
  return nullptr;
}

std::string Hex4(uint16_t id) {
  char text[8];
  std::snprintf(text, sizeof text, "%.4x", id);
  return text;
}

void ReadOsVersion(SystemInfoRecord& r, const SystemSources& src) {
  const std::string release = src.kernelRelease ? src.kernelRelease() : std::string();
  int major = 0, minor = 0, build = 0;
  std::sscanf(release.c_str(), "%d.%d.%d", &major, &minor, &build);
  const std::string text = src.kernelVersion ? src.kernelVersion() : std::string();
  char line[512];
  std::snprintf(line, sizeof line, "%d.%d (%d.%s)", major, minor, build & 0xFFFF, text.c_str());
  r.osVersion = line;
  r.platform = PlatformName(kPlatformLinux);
}

void ReadProcessor(SystemInfoRecord& r, const SystemSources& src) {
  const std::string machine = src.machine ? src.machine() : std::string();
  const std::string info = src.cpuInfo ? src.cpuInfo() : std::string();
  int count = 0;
  double mhz = 0;
  int family = 0, model = 0, stepping = 0;
  std::istringstream in(info);
  for (std::string line; std::getline(in, line);) {
    if (!Field(line, "processor").empty()) ++count;
    if (std::string v = Field(line, "cpu MHz"); !v.empty() && mhz == 0) mhz = std::strtod(v.c_str(), nullptr);
    if (std::string v = Field(line, "cpu family"); !v.empty() && family == 0) family = std::atoi(v.c_str());
    if (std::string v = Field(line, "model\t"); !v.empty() && model == 0) model = std::atoi(v.c_str());
    if (std::string v = Field(line, "stepping"); !v.empty() && stepping == 0) stepping = std::atoi(v.c_str());
  }
  r.processorCount = static_cast<uint16_t>(count > 0 ? count : 1);
  const bool x86 = machine == "x86_64" || machine == "i686" || machine == "i586" || machine == "i486" ||
                   machine == "i386";
  // Architecture as the system numbers it: 0 Intel, 9 AMD64, 12 ARM64, 0xFFFF other.
  r.processorArchitecture = machine == "x86_64" ? 9 : x86 ? 0 : machine == "aarch64" ? 12 : 0xFFFF;
  if (x86) {
    r.processorType = machine == "i386" ? 386 : machine == "i486" ? 486 : 586;
  } else {
    // Other processors are all newer than the check's minimum.
    r.processorType = 586;
  }
  r.processorName = r.processorType == 386 ? " 386" : r.processorType == 486 ? " 486" : x86 ? " Pentium" : "";
  char level[64];
  std::snprintf(level, sizeof level, "Level %d  Rev. %d.%d", family, model & 0xFF, stepping & 0xFF);
  r.processorLevel = level;
  if (mhz <= 0 && src.maxFrequency) mhz = std::strtod(src.maxFrequency().c_str(), nullptr) / 1000.0;
  r.speed = mhz;
}

void ReadMemory(SystemInfoRecord& r, const SystemSources& src) {
  const std::string info = src.memInfo ? src.memInfo() : std::string();
  uint64_t total = 0, available = 0, freeMem = 0, swapTotal = 0, swapFree = 0;
  bool haveAvailable = false;
  std::istringstream in(info);
  for (std::string line; std::getline(in, line);) {
    if (std::string v = Field(line, "MemTotal"); !v.empty()) total = Kilobytes(v);
    if (std::string v = Field(line, "MemAvailable"); !v.empty()) available = Kilobytes(v), haveAvailable = true;
    if (std::string v = Field(line, "MemFree"); !v.empty()) freeMem = Kilobytes(v);
    if (std::string v = Field(line, "SwapTotal"); !v.empty()) swapTotal = Kilobytes(v);
    if (std::string v = Field(line, "SwapFree"); !v.empty()) swapFree = Kilobytes(v);
  }
  if (!haveAvailable) available = freeMem;
  r.memoryStatusSize = 32;
  r.physicalTotal = total;
  r.physicalAvailable = available;
  r.physicalUsedPercent = UsedPercent(total, available);
  r.memoryLoad = r.physicalUsedPercent;
  r.pageFileTotal = swapTotal;
  r.pageFileUsed = swapTotal - (swapFree < swapTotal ? swapFree : swapTotal);
  r.pageFileUsedPercent = UsedPercent(swapTotal, swapFree);
  r.virtualTotal = total + swapTotal;
  const uint64_t virtualAvailable = available + swapFree;
  r.virtualUsed = r.virtualTotal - (virtualAvailable < r.virtualTotal ? virtualAvailable : r.virtualTotal);
  r.virtualUsedPercent = UsedPercent(r.virtualTotal, virtualAvailable);
}

void ReadLanguage(SystemInfoRecord& r, const SystemSources& src) {
  const std::string locale = src.locale ? src.locale() : std::string();
  const uint16_t id = LanguageIdOfLocale(locale);
  r.systemDefaultLanguageId = Hex4(id);
  r.userDefaultLanguageId = Hex4(id);
  r.languageCode = LanguageCodeOfId(id);
  const LanguageEntry* e = FindLanguage(locale);
  r.languageName = e != nullptr ? e->name : (id == 0x409 ? "US" : r.languageCode);
}

}  // namespace

SystemSources SystemSources::Linux() {
  SystemSources s;
  s.kernelRelease = [] { return Utsname(0); };
  s.kernelVersion = [] { return Utsname(1); };
  s.machine = [] { return Utsname(2); };
  s.cpuInfo = [] { return platform::ReadWholeFile("/proc/cpuinfo", 4u << 20).value_or(""); };
  s.memInfo = [] { return platform::ReadWholeFile("/proc/meminfo", 1u << 20).value_or(""); };
  s.maxFrequency = [] {
    return platform::ReadWholeFile("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq", 64).value_or("");
  };
  s.locale = [] {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      const char* v = std::getenv(name);
      if (v != nullptr && *v != '\0') return std::string(v);
    }
    return std::string();
  };
  return s;
}

void GetSystemInformation(int parts, SystemInfoRecord& record, const SystemSources& sources) {
  if (parts & sysinfo::kOsVersion) ReadOsVersion(record, sources);
  if (parts & sysinfo::kProcessor) ReadProcessor(record, sources);
  if (parts & sysinfo::kMemory) ReadMemory(record, sources);
  // The registered owner, organisation and product id exist only on the platforms 1 and 2.
  if (parts & sysinfo::kOwner) {
    record.registeredOwner.clear();
    record.registeredOrganization.clear();
    record.productId.clear();
  }
  if (parts & sysinfo::kLanguage) ReadLanguage(record, sources);
}

std::string PlatformName(int platformId) {
  switch (platformId) {
    case 0: return "Win32s on Windows 3.1x";
    case 1: return "Windows 95/98";
    case 2: return "Windows NT";
    default: return "Unknow";
  }
}

int32_t UsedPercent(uint64_t total, uint64_t available) {
  if (total == 0) return 0;
  if (available > total) available = total;
  // 64-bit products: machines with more than 40 MB (32-bit overflow of available x 100) count right.
  return static_cast<int32_t>(100 - (available * 100) / total);
}

uint16_t LanguageIdOfLocale(const std::string& locale) {
  const LanguageEntry* e = FindLanguage(locale);
  return e != nullptr ? e->id : 0x409;
}

std::string LanguageCodeOfId(uint16_t id) {
  char text[8];
  std::snprintf(text, sizeof text, "%.4X", id);
  return std::string(text).substr(1, 3);
}

}  // namespace glendrix
