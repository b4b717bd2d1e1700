#include "engine/util/system.h"

#include <dirent.h>
#include <fnmatch.h>
#include <fontconfig/fontconfig.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <mutex>

#include "build_version.h"
#include "engine/data/bytes.h"
#include "engine/data/stream.h"
#include "engine/util/constants.h"
#include "engine/util/text.h"
#include "platform/names.h"

namespace gp {

std::vector<std::string> ListFiles(const std::string& folder, const std::string& mask, int64_t sizeLimit) {
  std::vector<std::string> names;
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return names;
  while (dirent* entry = readdir(dir)) {
    if (fnmatch(mask.c_str(), entry->d_name, FNM_CASEFOLD) != 0) continue;
    names.push_back(entry->d_name);
  }
  closedir(dir);
  std::sort(names.begin(), names.end());
  std::vector<std::string> result;
  for (const std::string& name : names) {
    struct stat st {};
    std::string path = folder.empty() ? name : (folder.back() == '/' ? folder + name : folder + "/" + name);
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (sizeLimit != 0 && st.st_size > sizeLimit) result.insert(result.begin(), name);
    else result.push_back(name);
  }
  return result;
}

namespace {
std::mutex fontMutex;

bool FamilyKnown(const std::string& family) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
  bool known = fonts && fonts->nfont > 0;
  if (fonts) FcFontSetDestroy(fonts);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return known;
}
}  // namespace

bool InstallFont(const std::string& name) {
  std::lock_guard<std::mutex> lock(fontMutex);
  if (!FcInit()) return false;
  std::string family = TextToUtf8(name);
  if (family.empty()) return false;
  if (FamilyKnown(family)) return true;
  auto path = ResourceFilePath(Folders().fonts, name, ".ttf");
  if (!path) return false;
  struct stat st {};
  if (stat(path->c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  return FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(path->c_str())) == FcTrue;
}

std::vector<TRect> ReadRegion(TStream& stream) {
  uint8_t sizeBytes[2];
  if (stream.Read(sizeBytes, 2) != 2) return {};
  uint16_t n = LoadU16(sizeBytes);
  std::string data(n, '\0');
  if (stream.Read(data.data(), n) != n) return {};
  auto i32 = [&](size_t at) { return LoadI32(reinterpret_cast<const uint8_t*>(data.data()) + at); };
  constexpr size_t kHeader = 32;
  if (n < kHeader || i32(0) != 32 || i32(4) != 1) return {};
  int32_t count = i32(8);
  if (count < 0 || static_cast<size_t>(count) > (n - kHeader) / 16) return {};
  std::vector<TRect> rects;
  rects.reserve(static_cast<size_t>(count));
  for (int32_t k = 0; k < count; ++k) {
    size_t at = kHeader + static_cast<size_t>(k) * 16;
    rects.push_back({i32(at), i32(at + 4), i32(at + 8), i32(at + 12)});
  }
  return rects;
}

namespace {
std::mutex mouseMutex;
std::array<int, 3> mouseParams{6, 10, 1};
}  // namespace

std::array<int, 3> GetMouseParams() {
  std::lock_guard<std::mutex> lock(mouseMutex);
  return mouseParams;
}

void SetMouseParams(const std::array<int, 3>& params) {
  std::lock_guard<std::mutex> lock(mouseMutex);
  mouseParams = params;
}

namespace {
bool IsOwnProgram(const std::string& file) {
  std::string base = ExtractBaseName(file);
  return SameText(base, "glendrix");
}
}  // namespace

bool ReadVersionInfo(const std::string& file, std::vector<std::string>* lines, VersionInfo& info) {
  if (!IsOwnProgram(file)) return false;
  info = {};
  info.companyName = "Carvo Games";
  info.fileDescription = "Glendrix";
  info.fileVersion = build_version::kVersionString;
  info.internalName = "glendrix";
  info.legalCopyright = "";
  info.productName = "Glendrix";
  info.productVersion = build_version::kVersionString;
  if (lines) {
    lines->push_back("File Description: " + info.fileDescription);
    lines->push_back("File Version: " + info.fileVersion);
    lines->push_back("Internal Name: " + info.internalName);
    lines->push_back("Product Name: " + info.productName);
    lines->push_back("Product Version: " + info.productVersion);
    lines->push_back("Locale: " + LanguageCode());
  }
  return true;
}

std::array<int, 4> ReadFileVersion(const std::string& file) {
  if (!IsOwnProgram(file)) return {-1, -1, -1, -1};
  return {build_version::kMajor, build_version::kMinor, build_version::kPatch, 0};
}

std::string FormatVersion(const std::array<int, 4>& numbers) {
  if (numbers[0] == -1 && numbers[1] == -1 && numbers[2] == -1 && numbers[3] == -1) return {};
  char text[64];
  std::snprintf(text, sizeof text, "%d.%02d.%02d.%04d", numbers[0], numbers[1], numbers[2], numbers[3]);
  return text;
}

namespace {
// The versions the game's system check expects of the components that stand in for DirectX
// here (SDL2 drawing, sound and input): the last component release the game was made for.
ComponentVersion Constant(int a, int b, int c, int d) {
  ComponentVersion v;
  v.numbers = {a, b, c, d};
  v.text = FormatVersion(v.numbers);
  return v;
}
}  // namespace

ComponentVersion GetDirectDrawVersion() { return Constant(4, 9, 0, 904); }
ComponentVersion GetDirectSoundVersion() { return Constant(4, 9, 0, 904); }
ComponentVersion GetDirectInputVersion() { return Constant(4, 9, 0, 904); }

}  // namespace gp
