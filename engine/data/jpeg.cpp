// JPEG decoding on libjpeg with an error manager that returns to the caller instead of ending
// the process.
#include <csetjmp>
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>
#include <string>

#include "engine/data/bitmap.h"

namespace gp {

namespace {

struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void OnError(j_common_ptr info) {
  auto* err = reinterpret_cast<ErrorManager*>(info->err);
  info->err->format_message(info, err->message);
  std::longjmp(err->jump, 1);
}

void OnMessage(j_common_ptr, int) {}  // warnings are not printed

// Kept out of the function with setjmp so that no object with a destructor lives across it.
bool DecodeInto(const std::string& data, Picture& pic, std::string& error) {
  jpeg_decompress_struct info{};
  ErrorManager err{};
  info.err = jpeg_std_error(&err.base);
  err.base.error_exit = OnError;
  err.base.emit_message = OnMessage;
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&info);
    error = err.message;
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.data()), static_cast<unsigned long>(data.size()));
  jpeg_read_header(&info, TRUE);
  if (info.image_width == 0 || info.image_height == 0 || info.image_width > kMaxPictureSide ||
      info.image_height > kMaxPictureSide ||
      int64_t(info.image_width) * info.image_height > kMaxPicturePixels) {
    jpeg_destroy_decompress(&info);
    error = "bad size";
    return false;
  }
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  pic.width = static_cast<int>(info.output_width);
  pic.height = static_cast<int>(info.output_height);
  pic.pixels.assign(static_cast<size_t>(pic.width) * static_cast<size_t>(pic.height), 0);
  // The row buffer belongs to libjpeg's pool, so an error jump leaks nothing.
  JSAMPARRAY rows = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                              info.output_width * static_cast<JDIMENSION>(info.output_components), 1);
  while (info.output_scanline < info.output_height) {
    unsigned y = info.output_scanline;
    jpeg_read_scanlines(&info, rows, 1);
    uint32_t* dst = pic.pixels.data() + static_cast<size_t>(y) * info.output_width;
    for (unsigned x = 0; x < info.output_width; ++x) {
      const unsigned char* px = rows[0] + x * static_cast<unsigned>(info.output_components);
      dst[x] = uint32_t(px[0]) << 16 | uint32_t(px[1]) << 8 | px[2];
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace

void DecodeJpeg(TStream& stream, int64_t count, Picture& out) {
  if (count < 0 || count > stream.Remaining()) throw EReadError("JPEG data runs past the end of the stream");
  std::string data(static_cast<size_t>(count), '\0');
  stream.ReadBuffer(data.data(), count);
  Picture pic;
  std::string error;
  if (!DecodeInto(data, pic, error)) throw EReadError("JPEG error: " + error);
  out = std::move(pic);
}

}  // namespace gp
