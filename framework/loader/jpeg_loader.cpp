#include "framework/loader/jpeg_loader.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include "framework/loader/read_picture_file.h"

// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

namespace Vexa {
namespace {

// A progressive picture may hold any number of scans; real ones hold a dozen or so.
constexpr int kMaxScans = 1000;

// libjpeg reports fatal errors through error_exit, which jumps back into the function that armed
// the jump. Only plain C data lives in those functions (ReadHeader, ReadRows), so the jump never
// skips a C++ object.
struct JpegJob {
  jpeg_decompress_struct cinfo;
  jpeg_error_mgr err;
  jpeg_progress_mgr progress;
  jmp_buf jump;
  const uint8_t* data;
  size_t size;
  bool created;
  bool adobeInverted;
};

JpegJob* JobOf(j_common_ptr cinfo) {
  // The job's first member is the decompressor, so its address is the job's.
  return reinterpret_cast<JpegJob*>(cinfo);
}

[[noreturn]] void FatalError(j_common_ptr cinfo) {
  (*cinfo->err->output_message)(cinfo);
  std::longjmp(JobOf(cinfo)->jump, 1);
}

// A picture whose data ends early is a failed load: libjpeg would otherwise pad it with grey and
// call it a success.
void EmitMessage(j_common_ptr cinfo, int level) {
  if (level >= 0) return;  // trace messages
  if (cinfo->err->msg_code == JWRN_JPEG_EOF) FatalError(cinfo);
  cinfo->err->num_warnings++;
}

void WatchScans(j_common_ptr cinfo) {
  auto* dinfo = reinterpret_cast<j_decompress_ptr>(cinfo);
  if (dinfo->input_scan_number > kMaxScans) {
    cinfo->err->msg_code = JERR_NOT_COMPILED;  // any code; the message is not what matters here
    std::longjmp(JobOf(cinfo)->jump, 1);
  }
}

bool ReadHeader(JpegJob* job) {
  if (setjmp(job->jump)) return false;
  jpeg_create_decompress(&job->cinfo);
  job->created = true;
  job->cinfo.mem->max_memory_to_use = 256L << 20;
  job->cinfo.progress = &job->progress;
  jpeg_mem_src(&job->cinfo, job->data, static_cast<unsigned long>(job->size));
  jpeg_read_header(&job->cinfo, TRUE);
  if (!IsAcceptedPictureSize(job->cinfo.image_width, job->cinfo.image_height)) return false;

  switch (job->cinfo.jpeg_color_space) {
    case JCS_GRAYSCALE:
    case JCS_RGB:
    case JCS_YCbCr:
      job->cinfo.out_color_space = JCS_RGB;
      break;
    case JCS_CMYK:
    case JCS_YCCK:
      job->cinfo.out_color_space = JCS_CMYK;
      job->adobeInverted = job->cinfo.saw_Adobe_marker;
      break;
    default:
      return false;
  }
  jpeg_start_decompress(&job->cinfo);
  int expected = job->cinfo.out_color_space == JCS_CMYK ? 4 : 3;
  return job->cinfo.output_components == expected &&
         IsAcceptedPictureSize(job->cinfo.output_width, job->cinfo.output_height);
}

uint32_t Opaque(unsigned r, unsigned g, unsigned b) { return r | g << 8 | b << 16 | 0xFF000000u; }

// Ink coverage to light: each channel is (1 - ink) x (1 - black).
unsigned Light(unsigned ink, unsigned black) { return ((255 - ink) * (255 - black) + 127) / 255; }

bool ReadRows(JpegJob* job, uint8_t* row, uint32_t* bits) {
  if (setjmp(job->jump)) return false;
  j_decompress_ptr cinfo = &job->cinfo;
  const unsigned width = cinfo->output_width;
  const bool cmyk = cinfo->out_color_space == JCS_CMYK;
  // Adobe's CMYK pictures store the inks inverted.
  const unsigned flip = job->adobeInverted ? 255 : 0;
  while (cinfo->output_scanline < cinfo->output_height) {
    uint32_t* out = bits + static_cast<size_t>(cinfo->output_scanline) * width;
    JSAMPROW rows[1] = {row};
    if (jpeg_read_scanlines(cinfo, rows, 1) != 1) return false;
    if (cmyk) {
      for (unsigned x = 0; x < width; ++x) {
        const uint8_t* p = row + x * 4;
        unsigned k = p[3] ^ flip;
        out[x] = Opaque(Light(p[0] ^ flip, k), Light(p[1] ^ flip, k), Light(p[2] ^ flip, k));
      }
    } else {
      for (unsigned x = 0; x < width; ++x) out[x] = Opaque(row[x * 3], row[x * 3 + 1], row[x * 3 + 2]);
    }
  }
  jpeg_finish_decompress(cinfo);
  return true;
}

}  // namespace

std::unique_ptr<DecodedImage> DecodeJPEG(const uint8_t* data, size_t size) {
  if (size == 0) return nullptr;
  auto* job = new JpegJob;
  std::memset(job, 0, sizeof *job);
  struct Release {
    JpegJob* job;
    ~Release() {
      if (job->created) jpeg_destroy_decompress(&job->cinfo);
      delete job;
    }
  } release{job};
  job->data = data;
  job->size = size;
  job->cinfo.err = jpeg_std_error(&job->err);
  job->err.error_exit = FatalError;
  job->err.emit_message = EmitMessage;
  job->progress.progress_monitor = WatchScans;
  if (!ReadHeader(job)) return nullptr;

  auto image = std::make_unique<DecodedImage>(static_cast<int>(job->cinfo.output_width),
                                              static_cast<int>(job->cinfo.output_height));
  std::vector<uint8_t> row(static_cast<size_t>(job->cinfo.output_width) * job->cinfo.output_components);
  if (!ReadRows(job, row.data(), image->GetBits())) return nullptr;
  return image;
}

std::unique_ptr<DecodedImage> LoadJPEG(const std::string& fileName) {
  return DecodePictureFile(fileName, DecodeJPEG);
}

}  // namespace Vexa
