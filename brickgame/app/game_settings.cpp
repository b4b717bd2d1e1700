#include "brickgame/app/game_settings.h"

#include <cctype>

namespace glendrix {
namespace {

uint8_t ReadByte(const platform::SettingsStore& store, const char* name, uint8_t fallback) {
  const std::optional<uint32_t> v = store.ReadNumber(name);
  if (!v || *v > 255) return fallback;
  return static_cast<uint8_t>(*v);
}

}  // namespace

std::unique_ptr<platform::SettingsStore> OpenGameStore(const std::string& configRoot, const std::string& company,
                                                       const std::string& product) {
  return std::make_unique<platform::SettingsStore>(configRoot, "SOFTWARE\\" + company + "\\" + product);
}

bool IsStoredDate(const std::string& text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  for (size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u}) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  const int year = std::stoi(text.substr(0, 4));
  const int month = std::stoi(text.substr(5, 2));
  const int day = std::stoi(text.substr(8, 2));
  if (year < 1 || month < 1 || month > 12 || day < 1) return false;
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

TGameSettings ReadGameSettings(const platform::SettingsStore& store) {
  TGameSettings s;
  s.bif = store.ReadString("Bif").value_or("");
  s.checkInternet = ReadByte(store, "CheckInternet", 0);
  s.insertTopList = ReadByte(store, "InsertTopList", 0);
  s.autoUpDate = ReadByte(store, "AutoUpDate", 0);
  s.playAVI = ReadByte(store, "PlayAVI", 1);
  s.language = store.ReadString("Language").value_or("");
  if (s.checkInternet != 0 && s.autoUpDate != 0) {
    const std::string date = store.ReadString("DateLastUpData").value_or("");
    if (IsStoredDate(date)) s.dateLastUpdate = date;
  }
  return s;
}

bool WriteGameSettings(platform::SettingsStore& store, TGameSettings& s, const std::string& today) {
  bool ok = store.WriteString("Bif", s.bif);
  ok = store.WriteNumber("CheckInternet", s.checkInternet) && ok;
  ok = store.WriteNumber("InsertTopList", s.insertTopList) && ok;
  ok = store.WriteNumber("AutoUpDate", s.autoUpDate) && ok;
  ok = store.WriteNumber("PlayAVI", s.playAVI) && ok;
  ok = store.WriteString("Language", s.language) && ok;
  if (s.checkInternet != 0 && s.autoUpDate != 0) {
    s.dateLastUpdate = today;
    ok = store.WriteString("DateLastUpData", today) && ok;
  }
  return ok;
}

bool IsGameLanguage(const std::string& code) {
  return code == "407" || code == "409" || code == "419" || code == "40C";
}

std::string ChooseLanguage(const std::string& systemCode, const std::string& stored, const std::string& switchValue) {
  std::string code = systemCode;
  if (!stored.empty()) code = stored;
  if (IsGameLanguage(switchValue)) code = switchValue;
  return IsGameLanguage(code) ? code : "409";
}

int CharsetForLanguage(const std::string& code, int defaultCharset) {
  if (code == "407") return 238;
  if (code == "409") return 1;
  if (code == "419") return 204;
  return defaultCharset;
}

}  // namespace glendrix
