#include "picture_fixtures.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <map>
#include <utility>

#include <jpeglib.h>

namespace fixtures {
namespace {

void AppendToString(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

bool WritePng(png_structp png, png_infop info, const PngPicture& p, std::string* out) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, out, AppendToString, nullptr);
  png_set_IHDR(png, info, p.width, p.height, p.bitDepth, p.colorType,
               p.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_color> palette;
  for (size_t i = 0; i + 2 < p.palette.size(); i += 3) palette.push_back({p.palette[i], p.palette[i + 1], p.palette[i + 2]});
  if (!palette.empty()) png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  if (!p.paletteAlpha.empty()) {
    png_set_tRNS(png, info, p.paletteAlpha.data(), static_cast<int>(p.paletteAlpha.size()), nullptr);
  }
  if (p.transparentGrey >= 0) {
    png_color_16 grey{};
    grey.gray = static_cast<png_uint_16>(p.transparentGrey);
    png_set_tRNS(png, info, nullptr, 0, &grey);
  }
  png_write_info(png, info);
  size_t stride = p.rows.size() / static_cast<size_t>(p.height);
  std::vector<png_bytep> rows;
  for (int y = 0; y < p.height; ++y) rows.push_back(const_cast<png_bytep>(p.rows.data() + y * stride));
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

std::string EncodePNG(const PngPicture& picture) {
  std::string out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  bool ok = WritePng(png, info, picture, &out);
  png_destroy_write_struct(&png, &info);
  return ok ? out : std::string();
}

std::string EncodeJPEG(const JpegPicture& p) {
  jpeg_compress_struct cinfo;
  jpeg_error_mgr err;
  cinfo.err = jpeg_std_error(&err);  // the fixtures are well formed; an error ends the test run
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = static_cast<JDIMENSION>(p.width);
  cinfo.image_height = static_cast<JDIMENSION>(p.height);
  cinfo.input_components = p.components;
  cinfo.in_color_space = p.components == 1 ? JCS_GRAYSCALE : p.components == 4 ? JCS_CMYK : JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, p.quality, TRUE);
  if (p.progressive) jpeg_simple_progression(&cinfo);
  jpeg_start_compress(&cinfo, TRUE);
  size_t stride = static_cast<size_t>(p.width) * p.components;
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(p.samples.data() + cinfo.next_scanline * stride);
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  std::string out(reinterpret_cast<const char*>(buffer), size);
  free(buffer);
  return out;
}

std::string EncodeGifData(const std::vector<uint8_t>& indices, int minCodeSize, bool deferClear,
                          size_t subBlockSize) {
  const int clear = 1 << minCodeSize;
  const int end = clear + 1;
  std::string packed;
  uint32_t buffer = 0;
  int held = 0;
  int codeSize = minCodeSize + 1;
  auto emit = [&](int code) {
    buffer |= static_cast<uint32_t>(code) << held;
    held += codeSize;
    while (held >= 8) {
      packed += static_cast<char>(buffer & 0xFF);
      buffer >>= 8;
      held -= 8;
    }
  };

  std::map<std::pair<int, int>, int> table;
  int next = clear + 2;
  // A data code; the reader learns the entry of each code one code later, so it widens its codes
  // once its next free code, which is `next` before this code's entry, reaches the next power of two.
  auto emitData = [&](int code) {
    emit(code);
    if (next >= (1 << codeSize) && codeSize < 12) ++codeSize;
  };
  emit(clear);
  int current = indices.empty() ? -1 : indices[0];
  for (size_t i = 1; i < indices.size(); ++i) {
    int c = indices[i];
    auto found = table.find({current, c});
    if (found != table.end()) {
      current = found->second;
      continue;
    }
    emitData(current);
    if (next < 4096) table[{current, c}] = next++;
    if (next == 4096 && !deferClear) {
      emit(clear);
      table.clear();
      next = clear + 2;
      codeSize = minCodeSize + 1;
    }
    current = c;
  }
  if (current >= 0) emitData(current);
  emit(end);
  if (held > 0) packed += static_cast<char>(buffer & 0xFF);

  std::string out(1, static_cast<char>(minCodeSize));
  for (size_t pos = 0; pos < packed.size(); pos += subBlockSize) {
    std::string block = packed.substr(pos, subBlockSize);
    out += static_cast<char>(block.size());
    out += block;
  }
  out += '\0';
  return out;
}

namespace {

std::string Word(int value) { return {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)}; }

// The table padded to 2^(bits+1) entries; bits is what the flags byte carries.
std::string ColorTable(const std::vector<uint32_t>& colors, int* bits) {
  int b = 0;
  while ((size_t{1} << (b + 1)) < colors.size()) ++b;
  std::string out;
  for (size_t i = 0; i < (size_t{1} << (b + 1)); ++i) {
    uint32_t c = i < colors.size() ? colors[i] : 0;
    out += static_cast<char>(c & 0xFF);
    out += static_cast<char>((c >> 8) & 0xFF);
    out += static_cast<char>((c >> 16) & 0xFF);
  }
  *bits = b;
  return out;
}

}  // namespace

GifFile& GifFile::GlobalTable(const std::vector<uint32_t>& colors) {
  globalTable_ = ColorTable(colors, &globalBits_);
  return *this;
}

GifFile& GifFile::Transparent(int index, bool flag) {
  blocks_ += "!\xF9\x04";
  blocks_ += static_cast<char>(flag ? 1 : 0);
  blocks_ += Word(10);
  blocks_ += static_cast<char>(index);
  blocks_ += '\0';
  return *this;
}

GifFile& GifFile::Comment(const std::string& text) {
  blocks_ += "!\xFE";
  blocks_ += static_cast<char>(text.size());
  blocks_ += text;
  blocks_ += '\0';
  return *this;
}

GifFile& GifFile::Netscape(int loops) {
  blocks_ += "!\xFF\x0BNETSCAPE2.0\x03\x01";
  blocks_ += Word(loops);
  blocks_ += '\0';
  return *this;
}

GifFile& GifFile::Raw(const std::string& bytes) {
  blocks_ += bytes;
  return *this;
}

GifFile& GifFile::Image(int width, int height, bool interlaced, const std::vector<uint32_t>& localColors, int left,
                        int top) {
  blocks_ += ',' + Word(left) + Word(top) + Word(width) + Word(height);
  int bits = 0;
  std::string table = localColors.empty() ? std::string() : ColorTable(localColors, &bits);
  blocks_ += static_cast<char>((table.empty() ? 0 : 0x80 | bits) | (interlaced ? 0x40 : 0));
  blocks_ += table;
  return *this;
}

std::string GifFile::Bytes() const {
  std::string out = version_ + Word(screenWidth_) + Word(screenHeight_);
  out += static_cast<char>(globalBits_ >= 0 ? 0xF0 | globalBits_ : 0x70);
  out += '\0';  // background
  out += '\0';  // aspect
  return out + globalTable_ + blocks_;
}

}  // namespace fixtures
