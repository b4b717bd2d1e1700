#pragma once
// The settings the game keeps in the platform's store, under the key "SOFTWARE\<company>" with a
// section named after the product (the file <config>/<company>/<product>.conf), and the language
// choice they take part in.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/settings.h"

namespace glendrix {

struct TGameSettings {
  std::string bif;  // the archive file in use
  uint8_t checkInternet = 0;
  uint8_t insertTopList = 0;
  uint8_t autoUpDate = 0;
  uint8_t playAVI = 1;
  std::string language;
  // "DateLastUpData": a date "YYYY-MM-DD", read only while CheckInternet and AutoUpDate are on.
  std::string dateLastUpdate;
};

// The store of a company's product ("SOFTWARE\<company>\<product>") below `configRoot`.
std::unique_ptr<platform::SettingsStore> OpenGameStore(const std::string& configRoot, const std::string& company,
                                                       const std::string& product);

// Absent values keep their defaults; an integer outside 0..255 counts as absent.
TGameSettings ReadGameSettings(const platform::SettingsStore& store);
// Writes every value; `today` ("YYYY-MM-DD") becomes DateLastUpData while CheckInternet and
// AutoUpDate are both on (and is then kept in `settings`).
bool WriteGameSettings(platform::SettingsStore& store, TGameSettings& settings, const std::string& today);

// True for a valid calendar date "YYYY-MM-DD".
bool IsStoredDate(const std::string& text);

// The language codes the game has texts for.
bool IsGameLanguage(const std::string& code);
// The system's code, replaced by the stored one when that is not empty, replaced by the value of
// the command line's "Lang" switch when it is one of the four; "409" unless the result is one of
// the four.
std::string ChooseLanguage(const std::string& systemCode, const std::string& stored,
                           const std::string& switchValue);
// The font character set of a language: "407" 238, "409" 1, "419" 204; otherwise `defaultCharset`.
int CharsetForLanguage(const std::string& code, int defaultCharset);

}  // namespace glendrix
