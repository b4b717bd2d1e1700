#include "framework/loader/read_picture_file.h"

#include "platform/files.h"
#include "platform/names.h"

namespace Vexa {

std::optional<std::string> ReadPictureFile(const std::string& fileName) {
  return platform::ReadWholeFile(platform::ResolveName("", fileName), kMaxPictureFileBytes);
}

std::unique_ptr<DecodedImage> DecodePictureFile(const std::string& fileName, PictureDecoder decode) {
  std::optional<std::string> bytes = ReadPictureFile(fileName);
  if (!bytes) return nullptr;
  return decode(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size());
}

}  // namespace Vexa
