#pragma once
// The game's sound effects, synthesised, and its three music modules, written note by note.
#include <string>
#include <vector>

namespace winqor_assets {

struct NamedFile {
  std::string name;   // file name inside its folder
  std::string bytes;  // the file's contents
};

// The twenty WAV files of the sound table (ids 5 and 6 share "combo52").
std::vector<NamedFile> MakeSounds();
// The three modules: normal mode, timed mode and the title (four-channel modules under the
// names the game asks for).
std::vector<NamedFile> MakeMusic();

}  // namespace winqor_assets
