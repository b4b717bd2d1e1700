#pragma once
// The General MIDI synthesiser on libfluidsynth, rendering into memory (no audio driver of its
// own), with the sound font of Debian's timgm6mb-soundfont loaded by its path.
#include <memory>
#include <string>

#include "engine/music/synthesiser.h"

namespace gp {

inline constexpr const char* kGeneralMidiSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// ESynthesiserError when fluidsynth cannot be set up or the sound font cannot be loaded.
std::unique_ptr<ISynthesiser> MakeFluidSynthesiser(int samplesPerSecond,
                                                   const std::string& soundFont = kGeneralMidiSoundFont);

}  // namespace gp
