#pragma once
// The engine's program-wide names: picture and class tables, resource folders, the language and
// the code page of its texts, and the numbered player messages (stored scrambled).
#include <array>
#include <optional>
#include <string>

#include "platform/codepage.h"

namespace gp {

inline constexpr std::array<const char*, 10> kMedalPictureNames = {
    "Score_stealer", "Crafty_paddle", "Gilded_cannon-ball", "Fortunate_hunt", "Thirst_for_life",
    "Step_ahead", "Famous_hunter", "Unique_fortune", "Clean_sheet", "Better_then_best"};
inline constexpr std::array<const char*, 19> kRankPictureNames = {
    "private", "corporal", "second_sergeant", "sergeant", "sergent-chief", "master_sergeant",
    "second_lieutenant", "first_lieutenant", "captain", "major", "lt_colonel", "colonel",
    "master_colonel", "brigadier_general", "major_general", "general", "general_of_the_rocket",
    "marshal", "generalissimo"};
inline constexpr std::array<const char*, 8> kWeaponClassNames = {
    "Missile_noway", "Fire_Bal", "Fire_Bal_1", "Fire_Bal_2",
    "Fire_Bal_3", "Fire_Bal_4", "Fire_Bal_5", "Fire_Alt"};
inline constexpr std::array<const char*, 18> kCharsetNames = {
    "ANSI", "DEFAULT", "SYMBOL", "MAC", "SHIFTJIS", "HANGEUL", "JOHAB", "GB2312", "CHINESEBIG5",
    "GREEK", "TURKISH", "HEBREW", "ARABIC", "BALTIC", "RUSSIAN", "THAI", "EASTEUROPE", "OEM"};
inline constexpr const char* kDefaultFontName = "Arial";

// The character set the game's fonts and glyph sheets use (0 ANSI, 204 Russian, ...), and the
// name of a character set as glyph-sheet pictures are named ("ANSI", "RUSSIAN"; empty for a code
// outside the table).
int GameCharset();
void SetGameCharset(int charset);
std::string CharsetName(int charset);
inline constexpr const char* kSoundListFileName = "ListWave.lw";

// Names by number (1-based as the game counts); empty outside the table.
std::string MedalPictureName(int medal);
std::string RankPictureName(int rank);
std::string WeaponClassName(int weaponClass);

// The resource folders, system paths ending in '/': computed from the program folder
// (platform::ProgramFolder) on first use, or from `programFolder` by SetResourceFolders.
struct ResourceFolders {
  std::string program;      // the program's own folder
  std::string resource;     // "Resource/"
  std::string sound;        // "Resource/Sound/"
  std::string music;        // "Resource/MIDI/"
  std::string fonts;        // "Resource/Fonts/"
  std::string forms;        // "Resource/Forms/"
  std::string screenShots;  // "Resource/PRNSCR/" (written files go to the data folder instead)
};
const ResourceFolders& Folders();
void SetResourceFolders(const std::string& programFolder);
// The folder the game writes its files to (previews, saved-game pictures), where file images are
// looked up before the resource folder; empty: none.
const std::string& WrittenFolder();
void SetWrittenFolder(const std::string& folder);

// A file `name` + `extension` inside `folder` (one of the folders above), where name comes from
// data in the archive's code page: converted to UTF-8, accepted only as one safe component and
// resolved case-insensitively. None for anything else.
std::optional<std::string> ResourceFilePath(const std::string& folder, const std::string& name,
                                            const std::string& extension = {});
// The same path, only when a regular file stands there.
std::optional<std::string> ExistingResourceFile(const std::string& folder, const std::string& name,
                                                const std::string& extension = {});

// The code page the archive texts are written in (by language: 1251 Russian, 1252 otherwise).
platform::CodePage TextCodePage();
void SetTextCodePage(platform::CodePage cp);
// Archive bytes to UTF-8 for the system (titles, fonts, file names) and back.
std::string TextToUtf8(const std::string& bytes);
std::string Utf8ToText(const std::string& utf8);

// The language code ("RU", "EN", "DE", "FR").
const std::string& LanguageCode();
void SetLanguageCode(const std::string& code);

// The 30 numbered player messages, kept scrambled; Message() unscrambles one (empty outside
// 0..29 or while unset).
void SetScrambledMessage(int number, const std::string& scrambled);
std::string Message(int number);

}  // namespace gp
