#pragma once
// Picture files by name, with or without an extension, and their optional alpha picture.
#include <memory>
#include <string>

#include "framework/loader/decoded_image.h"
#include "framework/loader/gif_loader.h"
#include "framework/loader/jpeg_loader.h"
#include "framework/loader/png_loader.h"

namespace Vexa {

// `name` as the games write it ("images\\gem", "images\\title.gif"). With ".jpg", ".png" or
// ".gif" (any case) only that decoder is tried; with no extension they are tried in that order.
// Unless the file name begins with "_", the picture of the same name with "_" in front
// ("images\\_gem") is looked for too: when it has the same size, its red channel becomes the
// picture's alpha. None when no picture could be loaded.
std::unique_ptr<DecodedImage> DecodeImageFile(const std::string& name);

}  // namespace Vexa
