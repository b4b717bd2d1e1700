#pragma once
// Writes every generated file of the brick game: the pictures, sounds and descriptions that the
// archive sources include (below `sources`, in "gen/") and the MIDI pieces (into `music`).
#include <string>

namespace glendrix_assets {

// False, with the reason in `error`, when a file cannot be written or a font is missing.
bool Generate(const std::string& sources, const std::string& music, std::string* error);

}  // namespace glendrix_assets
