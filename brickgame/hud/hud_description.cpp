#include "brickgame/hud/hud_description.h"

#include <charconv>

namespace glendrix {

std::optional<std::string> HudKeyValue(const std::string& line, const std::string& key) {
  const size_t at = line.find(key + "=");
  if (at == std::string::npos) return std::nullopt;
  const std::string rest = line.substr(at + key.size() + 1);
  for (char end : {',', ')', ';'}) {
    const size_t stop = rest.find(end);
    if (stop != std::string::npos) return rest.substr(0, stop);
  }
  return rest;
}

std::optional<int32_t> HudInteger(const std::string& text) {
  int32_t value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  if (first != last && *first == '+') ++first;
  const auto [ptr, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || ptr != last || first == last) return std::nullopt;
  return value;
}

std::optional<std::vector<int32_t>> ParseCorrespondence(const std::string& text) {
  const size_t open = text.find('[');
  if (open == std::string::npos) return std::nullopt;
  std::vector<int32_t> values;
  std::string token;
  for (size_t i = open + 1; i < text.size(); ++i) {
    const char c = text[i];
    if (c != ',' && c != ']') {
      token += c;
      continue;
    }
    const std::optional<int32_t> v = HudInteger(token);
    if (!v || values.size() >= 256) return std::nullopt;
    values.push_back(*v);
    token.clear();
    if (c == ']') return values;
    ++i;  // the space after the comma
  }
  return std::nullopt;
}

bool TakeNextDescription(std::vector<std::string>& lines, int panelClass, std::string& line) {
  for (auto it = lines.begin(); it != lines.end(); ++it) {
    if (it->empty() || (*it)[0] == ';') continue;
    const std::optional<std::string> owner = HudKeyValue(*it, "OwnerClass");
    const int ownerClass = owner ? HudInteger(*owner).value_or(-1) : -1;
    if (ownerClass != panelClass) continue;
    line = *it;
    lines.erase(it);
    return true;
  }
  return false;
}

}  // namespace glendrix
