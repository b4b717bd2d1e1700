#include "platform/audio_module.h"

#include <libopenmpt/libopenmpt.h>

namespace platform {
namespace {

class ModuleStream final : public StreamSource {
 public:
  explicit ModuleStream(openmpt_module* module) : module_(module) {}
  ~ModuleStream() override { openmpt_module_destroy(module_); }
  ModuleStream(const ModuleStream&) = delete;
  ModuleStream& operator=(const ModuleStream&) = delete;

  size_t Render(float* out, size_t frames, int samplesPerSecond) override {
    size_t done = 0;
    while (done < frames) {
      size_t n = openmpt_module_read_interleaved_float_stereo(module_, samplesPerSecond, frames - done,
                                                              out + done * 2);
      if (n == 0) break;
      done += n;
    }
    return done;
  }

 private:
  openmpt_module* module_;
};

}  // namespace

std::unique_ptr<StreamSource> MakeModuleStream(const std::string& bytes) {
  if (bytes.empty()) return nullptr;
  int error = 0;
  openmpt_module* module = openmpt_module_create_from_memory2(
      bytes.data(), bytes.size(), openmpt_log_func_silent, nullptr, openmpt_error_func_ignore, nullptr,
      &error, nullptr, nullptr);
  if (!module) return nullptr;
  openmpt_module_set_repeat_count(module, -1);
  return std::make_unique<ModuleStream>(module);
}

}  // namespace platform
