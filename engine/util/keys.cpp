#include "engine/util/keys.h"

#include "engine/util/text.h"

namespace gp {

std::string KeyCodeToName(int code) {
  switch (code) {
    case 16: return "Shift";
    case 17: return "Ctrl";
    case 18: return "Alt";
    case 19: return "Pause";
    case 27: return "Esc";
    case 32: return "Space";
    case 37: return "Left";
    case 38: return "Up";
    case 39: return "Right";
    case 40: return "Down";
    case 46: return "Delete";
    case 106: return "*";
    case 107: return "+";
    case 109: return "-";
    case 110: return ".";
    case 111: return "/";
    default: break;
  }
  if ((code >= 48 && code <= 57) || (code >= 65 && code <= 90)) return std::string(1, static_cast<char>(code));
  if (code >= 112 && code <= 126) return "F" + std::to_string(code - 111);
  return {};
}

int16_t KeyNameToCode(const std::string& name) {
  if (name.empty()) return -1;
  if (name.size() == 1) return static_cast<unsigned char>(name[0]);
  static const struct {
    const char* name;
    int16_t code;
  } names[] = {{"Shift", 16}, {"Ctrl", 17}, {"Alt", 18},  {"Pause", 19}, {"Space", 32},
               {"Left", 37},  {"Up", 38},   {"Right", 39}, {"Down", 40}};
  for (const auto& entry : names) {
    if (name == entry.name) return entry.code;
  }
  return -1;
}

namespace {
std::vector<std::string>& Parameters() {
  static std::vector<std::string> parameters;
  return parameters;
}
}  // namespace

void SetCommandLine(std::vector<std::string> parameters) { Parameters() = std::move(parameters); }

const std::vector<std::string>& CommandLine() { return Parameters(); }

std::pair<std::string, std::string> FindSwitch(const std::string& sw) {
  const auto& params = Parameters();
  std::string wanted = UpperCase(sw);
  for (size_t i = 0; i < params.size(); ++i) {
    if (UpperCase(params[i]).find(wanted) != std::string::npos) {
      return {params[i], i + 1 < params.size() ? UpperCase(params[i + 1]) : std::string()};
    }
  }
  return {};
}

std::string FindSwitchValue(const std::string& text) {
  const auto& params = Parameters();
  for (size_t i = 0; i < params.size(); ++i) {
    if (params[i].find(text) != std::string::npos) return i + 1 < params.size() ? params[i + 1] : std::string();
  }
  return {};
}

}  // namespace gp
