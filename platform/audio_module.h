#pragma once
// Tracker music modules (MOD, S3M, XM, IT and the other formats libopenmpt reads) as music
// streams of the audio layer. A module stream loops for ever.
#include <memory>
#include <string>

#include "platform/audio.h"

namespace platform {

// None when the bytes are no module libopenmpt can read.
std::unique_ptr<StreamSource> MakeModuleStream(const std::string& bytes);

}  // namespace platform
