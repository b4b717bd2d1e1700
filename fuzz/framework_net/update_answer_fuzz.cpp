// An update answer and the advertisement lines in it (the same lines "adlist.txt" keeps) are read
// without a crash, and no accepted file name leaves the downloads folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/net/advertisement.h"
#include "framework/net/update_answer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string body(reinterpret_cast<const char*>(data), size);
  Vexa::UpdateAnswer answer;
  Vexa::ParseUpdateAnswer(body, answer);
  std::vector<Vexa::AdEntry> previous;
  for (const std::string& line : answer.adLines) {
    Vexa::AdEntry entry;
    if (!Vexa::ParseAdEntryLine(line, previous, entry)) continue;
    for (const std::string& file : entry.files) {
      std::string part;
      for (size_t i = 0; i <= file.size(); ++i) {
        if (i < file.size() && file[i] != '/') {
          part += file[i];
          continue;
        }
        if (part.empty() || part == "." || part == ".." || part.find('\\') != std::string::npos) std::abort();
        part.clear();
      }
    }
    Vexa::AdEntry reread;
    if (!Vexa::ParseAdEntryLine(Vexa::FormatAdEntry(entry), previous, reread) || reread.files != entry.files) std::abort();
    previous.push_back(entry);
  }
  return 0;
}
