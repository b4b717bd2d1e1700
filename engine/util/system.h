#pragma once
// The routines that meet the system: file lists, fonts, window regions, mouse parameters and
// version information.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/util/geometry.h"

namespace gp {

class TStream;

// Names of the regular files in `folder` matching `mask` ('*' and '?', case-insensitive), in
// name order; with sizeLimit > 0 a file larger than it is put at the front instead. The current
// folder of the process is never changed.
std::vector<std::string> ListFiles(const std::string& folder, const std::string& mask,
                                   int64_t sizeLimit = 0);

// True when a font family of that name is known to fontconfig; otherwise adds
// <font folder>/<name>.ttf to fontconfig's fonts for this process and returns whether that
// worked. `name` is one safe file-name component.
bool InstallFont(const std::string& name);

// A window region as rectangles: an unsigned 16-bit size n and n bytes of region data
// (a 32-byte header: size, type 1, count, byte size, bounds; then count rectangles) read from the
// stream. A damaged block gives no rectangles.
std::vector<TRect> ReadRegion(TStream& stream);

// The mouse threshold and acceleration values: kept in the process only (the system's settings
// are never changed). Defaults 6, 10, 1.
std::array<int, 3> GetMouseParams();
void SetMouseParams(const std::array<int, 3>& params);

// Version information of this build (generated constants).
struct VersionInfo {
  std::string companyName, fileDescription, fileVersion, internalName, legalCopyright,
      productName, productVersion, comments, productDescription, legalTrademark;
};
// The program's own version block for `file` (the program name); false for any other file.
bool ReadVersionInfo(const std::string& file, std::vector<std::string>* lines, VersionInfo& info);
// Major, minor, release, build of the program's version; all -1 for another file.
std::array<int, 4> ReadFileVersion(const std::string& file);

// The DirectX component versions the game checks: constants standing for the libraries in use.
struct ComponentVersion {
  std::array<int, 4> numbers{};
  std::string text;  // "%d.%02d.%02d.%04d", empty when all numbers are -1
};
ComponentVersion GetDirectDrawVersion();
ComponentVersion GetDirectSoundVersion();
ComponentVersion GetDirectInputVersion();
std::string FormatVersion(const std::array<int, 4>& numbers);

}  // namespace gp
