#include "framework/loader/image_loader.h"

#include <strings.h>

namespace Vexa {
namespace {

bool IsExtension(const std::string& extension, const char* wanted) {
  return extension.empty() || strcasecmp(extension.c_str(), wanted) == 0;
}

// The alpha picture's red channel becomes the picture's alpha; colour bits stay.
void MergeAlpha(DecodedImage& picture, const DecodedImage& alpha) {
  uint32_t* bits = picture.GetBits();
  const uint32_t* alphaBits = alpha.GetBits();
  size_t count = static_cast<size_t>(picture.GetWidth()) * static_cast<size_t>(picture.GetHeight());
  for (size_t i = 0; i < count; ++i) bits[i] = (bits[i] & 0x00FFFFFFu) | (alphaBits[i] & 0xFFu) << 24;
}

}  // namespace

std::unique_ptr<DecodedImage> DecodeImageFile(const std::string& name) {
  size_t dot = name.rfind('.');
  size_t sep = name.find_last_of("\\/");
  bool hasExtension = dot != std::string::npos && (sep == std::string::npos || dot > sep);
  std::string extension = hasExtension ? name.substr(dot) : std::string();
  std::string base = hasExtension ? name.substr(0, dot) : name;

  std::unique_ptr<DecodedImage> picture;
  if (IsExtension(extension, ".jpg")) picture = LoadJPEG(base + ".jpg");
  if (!picture && IsExtension(extension, ".png")) picture = LoadPNG(base + ".png");
  if (!picture && IsExtension(extension, ".gif")) picture = LoadGIF(base + ".gif");
  if (!picture) return nullptr;

  size_t fileStart = sep == std::string::npos ? 0 : sep + 1;
  if (fileStart < name.size() && name[fileStart] == '_') return picture;
  std::string alphaName = name.substr(0, fileStart) + '_' + name.substr(fileStart);
  std::unique_ptr<DecodedImage> alpha = DecodeImageFile(alphaName);
  if (alpha && alpha->GetWidth() == picture->GetWidth() && alpha->GetHeight() == picture->GetHeight()) {
    MergeAlpha(*picture, *alpha);
  }
  return picture;
}

}  // namespace Vexa
