#include "framework/loader/png_loader.h"

#include <png.h>

#include <bit>
#include <csetjmp>
#include <cstring>

#include "framework/loader/read_picture_file.h"

namespace Vexa {
namespace {

// libpng reports errors by a jump back into the function that armed it. Only plain C data lives
// in the functions that arm it (ReadHeader, ReadRows), so the jump never skips a C++ object.
struct PngJob {
  png_structp png = nullptr;
  png_infop info = nullptr;
  const uint8_t* data = nullptr;
  size_t size = 0;
  size_t pos = 0;
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  int passes = 1;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t count) {
  auto* job = static_cast<PngJob*>(png_get_io_ptr(png));
  if (count > job->size - job->pos) png_error(png, "file ends early");
  std::memcpy(out, job->data + job->pos, count);
  job->pos += count;
}

[[noreturn]] void JumpBack(png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); }

void IgnoreWarning(png_structp, png_const_charp) {}

bool ReadHeader(PngJob* job) {
  if (setjmp(png_jmpbuf(job->png))) return false;
  png_set_read_fn(job->png, job, ReadFromMemory);
  png_set_user_limits(job->png, static_cast<png_uint_32>(kMaxDecodedPixels),
                      static_cast<png_uint_32>(kMaxDecodedPixels));
  png_set_chunk_malloc_max(job->png, 8u << 20);
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
  // Let mutated files reach the decoder instead of stopping at their check values.
  png_set_crc_action(job->png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
  png_set_option(job->png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
  png_read_info(job->png, job->info);

  job->width = png_get_image_width(job->png, job->info);
  job->height = png_get_image_height(job->png, job->info);
  if (!IsAcceptedPictureSize(job->width, job->height)) return false;

  png_set_expand(job->png);    // palette to RGB, low-bit grey to 8 bits, transparency chunks to alpha
  png_set_scale_16(job->png);  // 16-bit channels to 8 bits
  png_set_gray_to_rgb(job->png);
  png_set_filler(job->png, 0xFF, PNG_FILLER_AFTER);  // alpha 255 where the file has none
  job->passes = png_set_interlace_handling(job->png);
  png_read_update_info(job->png, job->info);
  return png_get_rowbytes(job->png, job->info) == static_cast<size_t>(job->width) * 4;
}

bool ReadRows(PngJob* job, uint8_t* pixels) {
  if (setjmp(png_jmpbuf(job->png))) return false;
  size_t stride = static_cast<size_t>(job->width) * 4;
  for (int pass = 0; pass < job->passes; ++pass) {
    for (png_uint_32 y = 0; y < job->height; ++y) png_read_row(job->png, pixels + y * stride, nullptr);
  }
  png_read_end(job->png, nullptr);
  return true;
}

}  // namespace

std::unique_ptr<DecodedImage> DecodePNG(const uint8_t* data, size_t size) {
  PngJob job;
  job.data = data;
  job.size = size;
  job.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, JumpBack, IgnoreWarning);
  if (!job.png) return nullptr;
  job.info = png_create_info_struct(job.png);
  struct Release {
    PngJob& job;
    ~Release() { png_destroy_read_struct(&job.png, job.info ? &job.info : nullptr, nullptr); }
  } release{job};
  if (!job.info || !ReadHeader(&job)) return nullptr;

  auto image = std::make_unique<DecodedImage>(static_cast<int>(job.width), static_cast<int>(job.height));
  uint32_t* bits = image->GetBits();
  if (!ReadRows(&job, reinterpret_cast<uint8_t*>(bits))) return nullptr;
  if constexpr (std::endian::native == std::endian::big) {
    // The rows hold the bytes R, G, B, A; the pixel wants red in the low byte.
    for (size_t i = 0, n = static_cast<size_t>(job.width) * job.height; i < n; ++i) bits[i] = __builtin_bswap32(bits[i]);
  }
  return image;
}

std::unique_ptr<DecodedImage> LoadPNG(const std::string& fileName) {
  return DecodePictureFile(fileName, DecodePNG);
}

}  // namespace Vexa
