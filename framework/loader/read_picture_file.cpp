#include "framework/loader/read_picture_file.h"

#include "platform/files.h"
#include "platform/names.h"

namespace Vexa {

std::optional<std::string> ReadPictureFile(const std::string& fileName) {
  return platform::ReadWholeFile(platform::ResolveName("", fileName), kMaxPictureFileBytes);
}

}  // namespace Vexa
