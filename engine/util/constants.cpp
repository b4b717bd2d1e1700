#include "engine/util/constants.h"

#include <atomic>
#include <filesystem>

#include "engine/util/text.h"
#include "platform/folders.h"
#include "platform/names.h"

namespace gp {

namespace {
template <size_t N>
std::string Pick(const std::array<const char*, N>& table, int number) {
  if (number < 1 || number > static_cast<int>(N)) return {};
  return table[static_cast<size_t>(number - 1)];
}

std::string WithSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

ResourceFolders Compute(const std::string& programFolder) {
  ResourceFolders f;
  f.program = WithSlash(programFolder);
  f.resource = f.program + "Resource/";
  f.sound = f.resource + "Sound/";
  f.music = f.resource + "MIDI/";
  f.fonts = f.resource + "Fonts/";
  f.forms = f.resource + "Forms/";
  f.screenShots = f.resource + "PRNSCR/";
  return f;
}

ResourceFolders& FolderState() {
  static ResourceFolders folders = Compute(platform::ProgramFolder());
  return folders;
}

std::atomic<int> codePage{static_cast<int>(platform::CodePage::Cp1252)};

std::string& Language() {
  static std::string code = "EN";
  return code;
}

std::array<std::string, 30>& Messages() {
  static std::array<std::string, 30> messages;
  return messages;
}
}  // namespace

std::string MedalPictureName(int medal) { return Pick(kMedalPictureNames, medal); }
std::string RankPictureName(int rank) { return Pick(kRankPictureNames, rank); }
std::string WeaponClassName(int weaponClass) { return Pick(kWeaponClassNames, weaponClass); }

const ResourceFolders& Folders() { return FolderState(); }
void SetResourceFolders(const std::string& programFolder) { FolderState() = Compute(programFolder); }

namespace {
std::string& WrittenFolderState() {
  static std::string folder;
  return folder;
}
}  // namespace

const std::string& WrittenFolder() { return WrittenFolderState(); }
void SetWrittenFolder(const std::string& folder) {
  std::string f = folder;
  if (!f.empty() && f.back() != '/') f += '/';
  WrittenFolderState() = f;
}

std::optional<std::string> ResourceFilePath(const std::string& folder, const std::string& name,
                                            const std::string& extension) {
  std::string component = TextToUtf8(name + extension);
  if (!platform::IsSafeComponent(component)) return std::nullopt;
  // A single safe component cannot leave `folder`; the look-up only adds the case fall-back.
  return platform::ResolveName(folder, component);
}

std::optional<std::string> ExistingResourceFile(const std::string& folder, const std::string& name,
                                                const std::string& extension) {
  std::optional<std::string> path = ResourceFilePath(folder, name, extension);
  std::error_code error;
  if (!path || !std::filesystem::is_regular_file(*path, error)) return std::nullopt;
  return path;
}

platform::CodePage TextCodePage() { return static_cast<platform::CodePage>(codePage.load()); }
void SetTextCodePage(platform::CodePage cp) { codePage.store(static_cast<int>(cp)); }

std::string TextToUtf8(const std::string& bytes) { return platform::ToUtf8(bytes, TextCodePage()); }
std::string Utf8ToText(const std::string& utf8) { return platform::FromUtf8(utf8, TextCodePage()); }

const std::string& LanguageCode() { return Language(); }
void SetLanguageCode(const std::string& code) { Language() = code; }

void SetScrambledMessage(int number, const std::string& scrambled) {
  if (number < 0 || number >= 30) return;
  Messages()[static_cast<size_t>(number)] = scrambled;
}

std::string Message(int number) {
  if (number < 0 || number >= 30) return {};
  return UnscrambleString(Messages()[static_cast<size_t>(number)]);
}

namespace {
int g_charset = 0;
}  // namespace

int GameCharset() { return g_charset; }
void SetGameCharset(int charset) { g_charset = charset; }

std::string CharsetName(int charset) {
  static constexpr std::array<int, 18> codes = {0, 1, 2, 77, 128, 129, 130, 134, 136,
                                                161, 162, 177, 178, 186, 204, 222, 238, 255};
  for (size_t i = 0; i < codes.size(); ++i) {
    if (codes[i] == charset) return kCharsetNames[i];
  }
  return {};
}

}  // namespace gp
