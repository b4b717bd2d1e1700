#pragma once
// Installed font files for the face names the games ask for ("SansSerif", "Arial", ...; an empty
// name gives the default face), found by fontconfig, which maps the usual Windows faces to their metric-compatible Debian fonts.
#include <optional>
#include <string>

namespace platform {

struct FontFile {
  std::string path;
  int index = 0;        // the face within the file
  bool bold = false;    // the file's own face is bold: no emboldening needed
  bool italic = false;  // the file's own face is slanted
};

// The best installed scalable font for the face, weight and slant; none only when fontconfig
// knows no font at all.
std::optional<FontFile> FindFontFile(const std::string& face, bool bold, bool italic);

}  // namespace platform
