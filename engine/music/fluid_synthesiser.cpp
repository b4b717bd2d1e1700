#include "engine/music/fluid_synthesiser.h"

#include <fluidsynth.h>

#include <mutex>

namespace gp {
namespace {

// fluidsynth reports through its own log; only its errors are worth showing.
void QuietLog(int, const char*, void*) {}

void SilenceInfoLogs() {
  static std::once_flag once;
  std::call_once(once, [] {
    fluid_set_log_function(FLUID_WARN, QuietLog, nullptr);
    fluid_set_log_function(FLUID_INFO, QuietLog, nullptr);
    fluid_set_log_function(FLUID_DBG, QuietLog, nullptr);
  });
}

class TFluidSynthesiser : public ISynthesiser {
 public:
  TFluidSynthesiser(int samplesPerSecond, const std::string& soundFont) {
    SilenceInfoLogs();
    settings_ = new_fluid_settings();
    if (settings_ == nullptr) throw ESynthesiserError("fluidsynth settings cannot be made");
    fluid_settings_setnum(settings_, "synth.sample-rate", samplesPerSecond);
    fluid_settings_setint(settings_, "synth.threadsafe-api", 0);  // the player locks
    synth_ = new_fluid_synth(settings_);
    if (synth_ == nullptr) {
      delete_fluid_settings(settings_);
      throw ESynthesiserError("fluidsynth cannot be made");
    }
    if (fluid_synth_sfload(synth_, soundFont.c_str(), 1) == FLUID_FAILED) {
      delete_fluid_synth(synth_);
      delete_fluid_settings(settings_);
      throw ESynthesiserError("the sound font \"" + soundFont + "\" cannot be loaded");
    }
  }
  ~TFluidSynthesiser() override {
    delete_fluid_synth(synth_);
    delete_fluid_settings(settings_);
  }
  TFluidSynthesiser(const TFluidSynthesiser&) = delete;
  TFluidSynthesiser& operator=(const TFluidSynthesiser&) = delete;

  void Message(uint8_t status, uint8_t d1, uint8_t d2) override {
    const int ch = status & 0x0F;
    switch (status & 0xF0) {
      case 0x80: fluid_synth_noteoff(synth_, ch, d1); break;
      case 0x90: fluid_synth_noteon(synth_, ch, d1, d2); break;  // velocity 0 ends the note
      case 0xA0: fluid_synth_key_pressure(synth_, ch, d1, d2); break;
      case 0xB0: fluid_synth_cc(synth_, ch, d1, d2); break;
      case 0xC0: fluid_synth_program_change(synth_, ch, d1); break;
      case 0xD0: fluid_synth_channel_pressure(synth_, ch, d1); break;
      case 0xE0: fluid_synth_pitch_bend(synth_, ch, d1 | d2 << 7); break;
      default: break;
    }
  }

  void Reset() override { fluid_synth_system_reset(synth_); }

  void Render(float* out, size_t frames) override {
    fluid_synth_write_float(synth_, static_cast<int>(frames), out, 0, 2, out, 1, 2);
  }

 private:
  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
};

}  // namespace

std::unique_ptr<ISynthesiser> MakeFluidSynthesiser(int samplesPerSecond, const std::string& soundFont) {
  return std::make_unique<TFluidSynthesiser>(samplesPerSecond, soundFont);
}

}  // namespace gp
