// The SDL2_mixer back end: one mixer channel per voice, music streams added in the post-mix.
#include <SDL.h>
#include <SDL_mixer.h>

#include <dlfcn.h>
#include <sys/stat.h>

#include <atomic>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

#include "platform/audio.h"
#include "platform/audio_stream_mixer.h"
#include "platform/debug_output.h"
#include "platform/folders.h"

namespace platform {
namespace {

constexpr int kRate = 44100;
constexpr int kChunkFrames = 1024;
constexpr int kFirstChannels = 64;
constexpr int kMostChannels = 256;
constexpr off_t kMostFileBytes = 64 << 20;

std::atomic<bool> g_deviceOpen{false};

// ALSA writes its own error lines to stderr while SDL looks for a device (eight or more on a
// machine without a sound card). Its error handler is set to one that drops them, in the same
// library SDL loads; GAMES_DEBUG=1 keeps them for the developer.
extern "C" void DropAlsaError(const char*, int, const char*, int, const char*, ...) {}

void SilenceAlsaErrors() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (DebugOutputOn()) return;
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);  // kept loaded, as SDL keeps it
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&DropAlsaError);
  });
}

// Said once a run, whatever the reason the device did not open.
void SayPlayingWithoutSound(const char* reason) {
  static std::once_flag once;
  std::call_once(once, [reason] {
    std::fprintf(stderr, "%s: no sound device could be opened (%s); playing without sound\n", ProgramName().c_str(),
                 reason && *reason ? reason : "no reason given");
  });
}

Uint8 ToByte(double gain) { return static_cast<Uint8>(std::lround(ClampGain(gain) * 255.0)); }

class SdlAudioDevice final : public AudioDevice {
 public:
  ~SdlAudioDevice() override {
    if (!opened_) return;
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    for (auto& [id, s] : sounds_) Mix_FreeChunk(s.chunk);
    sounds_.clear();
    streams_.CloseAll();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_deviceOpen = false;
  }

  bool Open() {
    SilenceAlsaErrors();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      SayPlayingWithoutSound(SDL_GetError());
      return false;
    }
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, kChunkFrames, nullptr, 0) != 0) {
      SayPlayingWithoutSound(SDL_GetError());
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);  // decoders load on demand too; the result is not needed
    channels_ = Mix_AllocateChannels(kFirstChannels);
    owners_.assign(kMostChannels, 0);
    scratch_.assign(kChunkFrames * 2, 0.0f);
    Mix_SetPostMix(&SdlAudioDevice::PostMix, this);
    opened_ = true;
    return true;
  }

  bool IsAudible() const override { return true; }

  SoundId LoadPcm(const PcmFormat& format, const void* data, size_t bytes) override {
    std::lock_guard lock(mutex_);
    if (!IsPlayablePcmFormat(format) || !data || bytes < static_cast<size_t>(format.BlockAlign()) ||
        bytes > 0x7fffffffu / 16)
      return 0;
    bytes -= bytes % static_cast<size_t>(format.BlockAlign());
    SDL_AudioCVT cvt;
    SDL_AudioFormat from = format.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    if (SDL_BuildAudioCVT(&cvt, from, static_cast<Uint8>(format.channels), format.samplesPerSecond,
                          AUDIO_S16SYS, 2, kRate) < 0)
      return 0;
    std::vector<Uint8> pcm(bytes * static_cast<size_t>(cvt.len_mult));
    std::memcpy(pcm.data(), data, bytes);
    cvt.buf = pcm.data();
    cvt.len = static_cast<int>(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return 0;
    pcm.resize(cvt.needed ? static_cast<size_t>(cvt.len_cvt) : bytes);
    if (pcm.empty()) return 0;
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(pcm.data(), static_cast<Uint32>(pcm.size()));
    if (!chunk) return 0;
    SoundId id = nextSound_++;
    sounds_[id] = Loaded{chunk, std::move(pcm)};
    return id;
  }

  SoundId LoadFile(const std::string& path) override {
    std::lock_guard lock(mutex_);
    struct stat st {};
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0 ||
        st.st_size > kMostFileBytes)
      return 0;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) return 0;
    SoundId id = nextSound_++;
    sounds_[id] = Loaded{chunk, {}};
    return id;
  }

  void FreeSound(SoundId sound) override {
    std::lock_guard lock(mutex_);
    auto it = sounds_.find(sound);
    if (it == sounds_.end()) return;
    for (auto& [vid, v] : voices_)
      if (v.sound == sound) Halt(vid, v);
    Mix_FreeChunk(it->second.chunk);  // also halts any channel still on it
    sounds_.erase(it);
  }

  VoiceId Play(SoundId sound, const VoiceSettings& settings) override {
    std::lock_guard lock(mutex_);
    auto it = sounds_.find(sound);
    if (it == sounds_.end()) return 0;
    Prune();
    int loops = settings.looping ? -1 : 0;
    int channel = Mix_PlayChannel(-1, it->second.chunk, loops);
    if (channel < 0 && channels_ < kMostChannels) {
      channels_ = Mix_AllocateChannels(std::min(kMostChannels, channels_ + 32));
      channel = Mix_PlayChannel(-1, it->second.chunk, loops);
    }
    if (channel < 0 || channel >= kMostChannels) return 0;
    VoiceId id = nextVoice_++;
    owners_[static_cast<size_t>(channel)] = id;
    voices_[id] = Voice{sound, channel, settings.position.has_value()};
    Mix_UnregisterAllEffects(channel);  // effects outlive a channel's previous voice
    Mix_Volume(channel, static_cast<int>(std::lround(GainFromHundredthsDb(settings.volume) * MIX_MAX_VOLUME)));
    if (settings.position) ApplyPosition(channel, *settings.position);
    else ApplyPan(channel, settings.pan);
    return id;
  }

  void SetVolume(VoiceId voice, int hundredthsDb) override {
    std::lock_guard lock(mutex_);
    if (const Voice* v = Live(voice))
      Mix_Volume(v->channel, static_cast<int>(std::lround(GainFromHundredthsDb(hundredthsDb) * MIX_MAX_VOLUME)));
  }

  void SetPan(VoiceId voice, int hundredthsDb) override {
    std::lock_guard lock(mutex_);
    if (const Voice* v = Live(voice); v && !v->positioned) ApplyPan(v->channel, hundredthsDb);
  }

  void SetPosition(VoiceId voice, const Position3D& position) override {
    std::lock_guard lock(mutex_);
    if (Voice* v = Live(voice)) {
      v->positioned = true;
      ApplyPosition(v->channel, position);
    }
  }

  void Stop(VoiceId voice) override {
    std::lock_guard lock(mutex_);
    auto it = voices_.find(voice);
    if (it != voices_.end()) Halt(voice, it->second);
  }

  bool IsPlaying(VoiceId voice) override {
    std::lock_guard lock(mutex_);
    return Live(voice) != nullptr;
  }

  void StopAllVoices() override {
    std::lock_guard lock(mutex_);
    Mix_HaltChannel(-1);
    voices_.clear();
    std::fill(owners_.begin(), owners_.end(), 0);
  }

  StreamId OpenStream(std::unique_ptr<StreamSource> source) override { return streams_.Open(std::move(source)); }
  void PlayStream(StreamId stream) override { streams_.Play(stream); }
  void StopStream(StreamId stream) override { streams_.Stop(stream); }
  void SetStreamGain(StreamId stream, double gain) override { streams_.SetGain(stream, gain); }
  bool IsStreamPlaying(StreamId stream) override { return streams_.IsPlaying(stream); }
  void CloseStream(StreamId stream) override { streams_.Close(stream); }

 private:
  struct Loaded {
    Mix_Chunk* chunk = nullptr;
    std::vector<Uint8> pcm;  // the converted data a quick-loaded chunk points into
  };
  struct Voice {
    SoundId sound = 0;
    int channel = -1;
    bool positioned = false;
  };

  // True while the voice's channel is still its own and still playing.
  bool Sounds(VoiceId id, const Voice& v) const {
    return owners_[static_cast<size_t>(v.channel)] == id && Mix_Playing(v.channel);
  }

  // The voice while it still sounds on its channel.
  Voice* Live(VoiceId id) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return nullptr;
    if (!Sounds(id, it->second)) {
      voices_.erase(it);
      return nullptr;
    }
    return &it->second;
  }

  void Halt(VoiceId id, const Voice& v) {
    if (owners_[static_cast<size_t>(v.channel)] == id) {
      Mix_HaltChannel(v.channel);
      owners_[static_cast<size_t>(v.channel)] = 0;
    }
    voices_.erase(id);
  }

  // Forgets voices that have ended, so the table stays small.
  void Prune() {
    std::erase_if(voices_, [this](const auto& entry) { return !Sounds(entry.first, entry.second); });
  }

  static void ApplyPan(int channel, int pan) {
    StereoGains g = GainsFromPan(pan);
    Mix_SetPanning(channel, ToByte(g.left), ToByte(g.right));
  }

  static void ApplyPosition(int channel, const Position3D& p) {
    double distance = std::sqrt(double(p.x) * p.x + double(p.y) * p.y + double(p.z) * p.z);
    if (!std::isfinite(distance)) distance = 1e9;
    double angle = (p.x == 0 && p.z == 0) ? 0.0 : std::atan2(double(p.x), double(p.z)) * 180.0 / M_PI;
    if (angle < 0) angle += 360.0;
    double gain = distance <= 1.0 ? 1.0 : 1.0 / distance;
    Mix_SetPosition(channel, static_cast<Sint16>(std::lround(angle)) % 360, static_cast<Uint8>(255 - ToByte(gain)));
  }

  static void SDLCALL PostMix(void* self, Uint8* stream, int len) {
    static_cast<SdlAudioDevice*>(self)->AddStreams(reinterpret_cast<Sint16*>(stream), static_cast<size_t>(len) / 4);
  }

  // On the audio thread: the streams' mix added to the channels' mix.
  void AddStreams(Sint16* out, size_t frames) {
    const size_t piece = scratch_.size() / 2;
    while (frames > 0) {
      size_t n = std::min(frames, piece);
      std::fill(scratch_.begin(), scratch_.begin() + static_cast<long>(n * 2), 0.0f);
      streams_.MixInto(scratch_.data(), n, kRate);
      for (size_t i = 0; i < n * 2; ++i) {
        long v = out[i] + std::lround(scratch_[i] * 32767.0f);
        out[i] = static_cast<Sint16>(std::clamp(v, -32768L, 32767L));
      }
      out += n * 2;
      frames -= n;
    }
  }

  std::mutex mutex_;  // loading may run on another thread than playing
  std::map<SoundId, Loaded> sounds_;
  std::map<VoiceId, Voice> voices_;
  std::vector<VoiceId> owners_;  // the voice each channel last started
  StreamMixer streams_;
  std::vector<float> scratch_;  // used only on the audio thread
  int channels_ = 0;
  bool opened_ = false;
  SoundId nextSound_ = 1;
  VoiceId nextVoice_ = 1;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice() {
  if (!g_deviceOpen.exchange(true)) {
    auto device = std::make_unique<SdlAudioDevice>();
    if (device->Open()) return device;
    g_deviceOpen = false;
  }
  return MakeNullAudioDevice();
}

}  // namespace platform
