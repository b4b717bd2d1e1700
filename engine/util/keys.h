#pragma once
// Key names and the command-line switches of the engine.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace gp {

// "Shift", "Ctrl", "Esc", "F2", "A" ... for a virtual-key code; empty for codes without a name.
std::string KeyCodeToName(int code);
// The inverse for the names the key configuration stores; -1 for every other name.
int16_t KeyNameToCode(const std::string& name);

// The program's command-line parameters (without the program name). The program entry sets
// them once; tests set their own.
void SetCommandLine(std::vector<std::string> parameters);
const std::vector<std::string>& CommandLine();

// The first parameter containing `sw` (both upper-cased) and the parameter after it upper-cased
// (empty when absent); both empty when no parameter matches.
std::pair<std::string, std::string> FindSwitch(const std::string& sw);
// The parameter after the first one containing `text` (exact case); empty when there is none.
std::string FindSwitchValue(const std::string& text);

}  // namespace gp
