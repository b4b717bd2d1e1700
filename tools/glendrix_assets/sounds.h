#pragma once
// The brick game's sounds (synthesised, deterministic) and its MIDI pieces (written note by note).
#include <string>
#include <vector>

namespace glendrix_assets {

struct NamedFile {
  std::string name;   // item or file name
  std::string bytes;  // its contents
};

// Sounds of the menus, by their "Wav" item names.
std::vector<NamedFile> InterfaceSounds();
// Sounds of play (paddle, balls, bricks, prizes, wanderers).
std::vector<NamedFile> PlaySounds();
// The MIDI pieces: the logo's jingle, the menu piece and the level pieces (file names with ".mid").
std::vector<NamedFile> MusicPieces();

}  // namespace glendrix_assets
