#pragma once
// Facts about the computer for the start-up check, read from Linux sources: the kernel's uname,
// /proc/cpuinfo (processor count and clock), /proc/meminfo (memory, in 64 bits) and the locale
// (the system's language as its three-digit hexadecimal language code, "409" for US English).
#include <cstdint>
#include <functional>
#include <string>

namespace glendrix {

// Parts of GetSystemInformation.
namespace sysinfo {
inline constexpr int kOsVersion = 1;
inline constexpr int kProcessor = 2;
inline constexpr int kMemory = 4;
inline constexpr int kOwner = 8;
inline constexpr int kLanguage = 16;
inline constexpr int kAll = 31;
}  // namespace sysinfo

// The platform ids of the record; this system is none of the three the names know.
inline constexpr int kPlatformLinux = 3;

struct SystemInfoRecord {
  std::string osVersion;  // "major.minor (build.text)"
  std::string platform;
  uint16_t processorArchitecture = 0;
  uint16_t processorCount = 0;
  uint16_t processorType = 0;  // 386, 486, 586 ...
  std::string processorName;
  std::string processorLevel;
  double speed = 0;  // MHz
  int32_t memoryStatusSize = 32;
  int32_t memoryLoad = 0;
  uint64_t physicalTotal = 0, physicalAvailable = 0;
  int32_t physicalUsedPercent = 0;
  uint64_t pageFileTotal = 0, pageFileUsed = 0;
  int32_t pageFileUsedPercent = 0;
  uint64_t virtualTotal = 0, virtualUsed = 0;
  int32_t virtualUsedPercent = 0;
  std::string registeredOwner, registeredOrganization, productId;
  std::string languageCode;  // "409"
  std::string languageName;
  std::string systemDefaultLanguageId, userDefaultLanguageId;  // "0409"
};

// Where the facts come from; the defaults read the running system.
struct SystemSources {
  std::function<std::string()> kernelRelease;  // uname release, "6.1.0-18-amd64"
  std::function<std::string()> kernelVersion;  // uname version
  std::function<std::string()> machine;        // uname machine, "x86_64"
  std::function<std::string()> cpuInfo;        // /proc/cpuinfo
  std::function<std::string()> memInfo;        // /proc/meminfo
  // cpufreq's cpuinfo_max_freq (kHz), for processors whose cpuinfo names no clock.
  std::function<std::string()> maxFrequency;
  std::function<std::string()> locale;         // LC_ALL, else LC_MESSAGES, else LANG
  static SystemSources Linux();
};

// Fills the parts of `record` selected by `parts`.
void GetSystemInformation(int parts, SystemInfoRecord& record, const SystemSources& sources);

std::string PlatformName(int platformId);
// 100 - trunc(available x 100 / total), 0 for a total of 0.
int32_t UsedPercent(uint64_t total, uint64_t available);
// The language id of a locale name ("ru_RU.UTF-8" 0x419, "C" and unknown languages 0x409).
uint16_t LanguageIdOfLocale(const std::string& locale);
// Three upper-case hexadecimal digits of the id ("409", "40C").
std::string LanguageCodeOfId(uint16_t id);

}  // namespace glendrix
