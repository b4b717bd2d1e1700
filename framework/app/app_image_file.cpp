// Loading a picture file into a surface image of the application's display.
#include "framework/app/vexa_app.h"
#include "framework/graphics/dd_image.h"
#include "framework/loader/image_loader.h"

namespace Vexa {

DDImage* VexaApp::LoadImageFile(const std::string& path) {
  std::unique_ptr<DecodedImage> decoded = DecodeImageFile(path);
  if (!decoded || !ddInterface_) return nullptr;
  auto* image = new DDImage(ddInterface_.get());
  image->CopyPixelsIn(decoded->GetBits(), decoded->GetWidth(), decoded->GetHeight());
  return image;
}

}  // namespace Vexa
