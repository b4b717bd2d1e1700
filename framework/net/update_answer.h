#pragma once
// The update server's answer: a flag line, the download page, then advertisement lines.
#include <string>
#include <vector>

namespace Vexa {

struct UpdateAnswer {
  bool upToDate = true;
  std::string updateURL;
  std::vector<std::string> adLines;
};

// Lines are separated by line feeds, lose trailing carriage returns and spaces, and empty lines
// do not count. False when the first line is not exactly a whole number, when a new version is
// announced without an http(s) download page, or when a second line is there but is not one.
bool ParseUpdateAnswer(const std::string& body, UpdateAnswer& answer);

}  // namespace Vexa
