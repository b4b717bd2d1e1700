#include "framework/net/advertisement.h"

#include <climits>
#include <cstdlib>

#include "platform/names.h"

namespace Vexa {
namespace {

std::vector<std::string> SplitTokens(const std::string& line) {
  std::vector<std::string> tokens;
  std::string current;
  for (char c : line) {
    if (c == ' ') {
      if (!current.empty()) tokens.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) tokens.push_back(current);
  return tokens;
}

bool IsSafeRelativeName(const std::string& name) {
  return platform::SafePathInside("/", name).has_value();
}

}  // namespace

int LeadingInt(const std::string& text) {
  long long value = std::strtoll(text.c_str(), nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

bool ParseAdEntryLine(const std::string& line, const std::vector<AdEntry>& previous, AdEntry& entry) {
  entry = AdEntry{};
  int section = 0;
  int sizeTokens = 0;
  for (const std::string& token : SplitTokens(line)) {
    if (token == "|") {
      ++section;
      continue;
    }
    if (section == 0) {
      if (sizeTokens == 0) entry.width = LeadingInt(token);
      else if (sizeTokens == 1) entry.height = LeadingInt(token);
      ++sizeTokens;
    } else if (section == 1) {
      if (!IsSafeRelativeName(token)) return false;
      if (entry.files.empty()) {
        entry.unshown = true;
        for (const AdEntry& known : previous) {
          if (!known.files.empty() && known.files.front() == token) entry.unshown = known.unshown;
        }
      }
      entry.files.push_back(token);
    } else if (section == 2) {
      entry.unshown = LeadingInt(token) != 0;
    }
  }
  return true;
}

std::string FormatAdEntry(const AdEntry& entry) {
  std::string line = std::to_string(entry.width) + " " + std::to_string(entry.height) + " |";
  for (const std::string& file : entry.files) line += " " + file;
  line += " | ";
  line += entry.unshown ? "1" : "0";
  line += "\r\n";
  return line;
}

}  // namespace Vexa
