#include "framework/net/update_answer.h"

#include "framework/net/advertisement.h"
#include "platform/launcher.h"

namespace Vexa {
namespace {

bool IsWholeNumber(const std::string& s) {
  size_t i = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
  if (i == s.size() || s.size() - i > 9) return false;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
  }
  return true;
}

}  // namespace

bool ParseUpdateAnswer(const std::string& body, UpdateAnswer& answer) {
  answer = UpdateAnswer{};
  std::vector<std::string> lines;
  size_t pos = 0;
  while (pos <= body.size()) {
    size_t next = body.find('\n', pos);
    if (next == std::string::npos) next = body.size();
    std::string line = body.substr(pos, next - pos);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (!line.empty()) lines.push_back(line);
    pos = next + 1;
  }
  if (lines.empty() || !IsWholeNumber(lines[0])) return false;
  answer.upToDate = LeadingInt(lines[0]) != 0;
  if (lines.size() >= 2) {
    if (!platform::IsLaunchableUrl(lines[1])) return false;
    answer.updateURL = lines[1];
  } else if (!answer.upToDate) {
    return false;
  }
  for (size_t i = 2; i < lines.size(); ++i) answer.adLines.push_back(lines[i]);
  return true;
}

}  // namespace Vexa
