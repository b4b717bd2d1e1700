#pragma once
// Advertisement entries: a small local page and the files it needs, as the update server lists
// them and as "adlist.txt" keeps them between runs.
#include <string>
#include <vector>

namespace Vexa {

struct AdEntry {
  int width = 0;
  int height = 0;
  std::vector<std::string> files;  // relative names; the first is the page that is shown
  bool ready = false;              // every file has been downloaded
  bool unshown = false;
};

// Tokens are separated by spaces; a token "|" starts the next section: 0 width and height,
// 1 the file names, 2 the unshown flag. The first file's entry in `previous` hands over its
// unshown flag, new pages start unshown. False (and `entry` unusable) when a file name is not a
// safe relative name: "..", ".", absolute names, drive letters, backslashes, control characters.
bool ParseAdEntryLine(const std::string& line, const std::vector<AdEntry>& previous, AdEntry& entry);

// One line of "adlist.txt": "468 60 | page.html img/x.gif | 0\r\n".
std::string FormatAdEntry(const AdEntry& entry);

// The integer at the start of `text` as atoi reads it, limited to the int range.
int LeadingInt(const std::string& text);

}  // namespace Vexa
