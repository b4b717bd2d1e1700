#include "tools/winqor_assets/sound_art.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "tools/audio_writers/wav_writer.h"
#include "tools/winqor_assets/noise.h"

namespace winqor_assets {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kRate = 44100;

using Wave = std::vector<double>;

double NoteHz(double semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }
// Note numbers as semitones from A4: C5 = 3, E5 = 7, G5 = 10, C6 = 15 ...
constexpr int kC5 = 3, kD5 = 5, kE5 = 7, kG5 = 10, kA5 = 12, kC6 = 15, kE6 = 19, kG6 = 22, kC7 = 27;

Wave Silence(double seconds) { return Wave(static_cast<size_t>(seconds * kRate), 0.0); }

void MixInto(Wave& out, const Wave& in, double at, double gain = 1) {
  const size_t start = static_cast<size_t>(at * kRate);
  if (out.size() < start + in.size()) out.resize(start + in.size(), 0.0);
  for (size_t i = 0; i < in.size(); ++i) out[start + i] += in[i] * gain;
}

// A bell: frequency-modulated sine with a fast attack and an exponential decay.
Wave Bell(double hz, double seconds, double decay, double brightness = 2.0, double ratio = 3.5) {
  Wave w = Silence(seconds);
  for (size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double env = std::exp(-t / decay) * std::min(1.0, t * 400);
    const double index = brightness * std::exp(-t / (decay * 0.4));
    w[i] = env * std::sin(2 * kPi * hz * t + index * std::sin(2 * kPi * hz * ratio * t));
  }
  return w;
}

// A tone of a basic wave (0 sine, 1 triangle, 2 square, 3 saw) whose pitch glides from hz to
// hzEnd, with attack and release in seconds.
Wave Tone(int kind, double hz, double hzEnd, double seconds, double attack, double release) {
  Wave w = Silence(seconds);
  double phase = 0;
  for (size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double f = hz + (hzEnd - hz) * (t / seconds);
    phase += f / kRate;
    const double p = phase - std::floor(phase);
    double v = 0;
    switch (kind) {
      case 0: v = std::sin(2 * kPi * p); break;
      case 1: v = 1 - 4 * std::fabs(p - 0.5); break;
      case 2: v = p < 0.5 ? 0.7 : -0.7; break;
      default: v = (2 * p - 1) * 0.8; break;
    }
    const double env = std::min(1.0, t / std::max(1e-4, attack)) * std::min(1.0, (seconds - t) / std::max(1e-4, release));
    w[i] = v * std::max(0.0, env);
  }
  return w;
}

// White noise through a one-pole low-pass whose cut-off moves from `from` to `to` Hz, with an
// exponential decay.
Wave Noise(uint64_t seed, double seconds, double from, double to, double decay) {
  Random rnd(seed);
  Wave w = Silence(seconds);
  double y = 0;
  for (size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double cut = from + (to - from) * (t / seconds);
    const double a = 1 - std::exp(-2 * kPi * cut / kRate);
    y += a * (rnd.Uniform() * 2 - 1 - y);
    w[i] = y * std::exp(-t / decay) * std::min(1.0, t * 2000);
  }
  return w;
}

// A soft echo, the way a room gives it back.
void Echo(Wave& w, double delay, double feedback, int repeats) {
  const size_t d = static_cast<size_t>(delay * kRate);
  w.resize(w.size() + d * repeats, 0.0);
  for (size_t i = d; i < w.size(); ++i) w[i] += w[i - d] * feedback;
}

std::string ToWav(Wave w, double peak = 0.8) {
  double top = 1e-9;
  for (double v : w) top = std::max(top, std::fabs(v));
  std::string pcm;
  pcm.reserve(w.size() * 2);
  for (double v : w) {
    const int s = static_cast<int>(std::lround(std::clamp(v / top * peak, -1.0, 1.0) * 32767));
    pcm += audio_writers::U16(static_cast<uint16_t>(static_cast<int16_t>(s)));
  }
  return audio_writers::PcmWave(1, kRate, 16, pcm);
}

Wave Chime(const std::vector<int>& notes, double gap, double decay, double brightness) {
  Wave out;
  for (size_t i = 0; i < notes.size(); ++i) {
    MixInto(out, Bell(NoteHz(notes[i]), decay * 4, decay, brightness), gap * i, 1.0 / std::sqrt(notes.size()));
    MixInto(out, Bell(NoteHz(notes[i] + 12), decay * 3, decay * 0.6, brightness * 0.5), gap * i + 0.003, 0.25);
  }
  return out;
}

Wave Crackle(uint64_t seed, double seconds, int pops) {
  Random rnd(seed);
  Wave out = Silence(seconds);
  for (int i = 0; i < pops; ++i) {
    const double at = rnd.Range(0, static_cast<float>(seconds - 0.05));
    const double fade = 1 - at / seconds;
    MixInto(out, Noise(seed * 31 + i, 0.03, rnd.Range(3000, 9000), 800, 0.006), at, rnd.Range(0.3f, 1.f) * fade);
  }
  MixInto(out, Noise(seed + 7, seconds, 2500, 600, seconds / 3), 0, 0.15);
  return out;
}

// A whoosh that loops without a seam: the noise is cross-faded over its own end, and the swell
// repeats a whole number of times.
Wave Whirl(double seconds) {
  const Wave raw = Noise(19, seconds + 0.5, 900, 900, 1e9);
  const size_t n = static_cast<size_t>(seconds * kRate), fade = static_cast<size_t>(0.5 * kRate);
  Wave w(n);
  for (size_t i = 0; i < n; ++i) {
    double v = raw[i];
    if (i < fade) {
      const double k = static_cast<double>(i) / fade;
      v = raw[i] * k + raw[i + n] * (1 - k);
    }
    const double t = static_cast<double>(i) / kRate;
    const double swell = 0.6 + 0.4 * std::sin(2 * kPi * 2 * t / seconds);
    const double hum = 0.25 * std::sin(2 * kPi * 55 * t) * (0.5 + 0.5 * std::sin(2 * kPi * t / seconds));
    w[i] = v * swell + hum;
  }
  return w;
}

}  // namespace

std::vector<NamedFile> MakeSounds() {
  std::vector<NamedFile> out;
  auto add = [&](const char* name, Wave w, double peak = 0.8) { out.push_back({std::string(name) + ".wav", ToWav(std::move(w), peak)}); };

  Wave got = Chime({kC6, kG6}, 0.045, 0.09, 1.6);
  add("gotset2", got, 0.6);
  Wave big = Chime({kC6, kE6, kG6, kC7}, 0.04, 0.12, 2.0);
  Echo(big, 0.09, 0.3, 2);
  add("gotsetbig2", big, 0.7);
  const int combos[4][3] = {{kE5, kG5, kC6}, {kG5, kC6, kE6}, {kC6, kE6, kG6}, {kE6, kG6, kC7}};
  const char* comboNames[4] = {"combo22", "combo32", "combo42", "combo52"};
  for (int i = 0; i < 4; ++i) {
    Wave w = Chime({combos[i][0], combos[i][1], combos[i][2]}, 0.055, 0.1 + 0.02 * i, 1.8 + 0.3 * i);
    Echo(w, 0.11, 0.25, 2);
    add(comboNames[i], w, 0.65 + 0.04 * i);
  }
  Wave bad = Tone(2, 220, 180, 0.1, 0.005, 0.03);
  MixInto(bad, Tone(2, 165, 130, 0.14, 0.005, 0.05), 0.11);
  add("bad2", bad, 0.35);
  Wave land = Noise(8, 0.07, 5000, 1200, 0.012);
  MixInto(land, Tone(0, 240, 120, 0.07, 0.001, 0.04), 0, 0.8);
  add("gemongem2", land, 0.4);
  Wave boom = Noise(9, 1.4, 5000, 200, 0.35);
  MixInto(boom, Tone(0, 90, 35, 0.9, 0.002, 0.6), 0, 1.2);
  MixInto(boom, Crackle(99, 1.2, 24), 0.05, 0.5);
  add("explode2", boom, 0.8);
  add("click2", Noise(10, 0.02, 9000, 3000, 0.004), 0.4);
  Wave select = Tone(0, 880, 1320, 0.07, 0.002, 0.05);
  MixInto(select, Bell(1760, 0.12, 0.03, 0.8), 0.01, 0.3);
  add("select", select, 0.45);
  Wave menu = Tone(1, 620, 560, 0.045, 0.001, 0.035);
  MixInto(menu, Noise(12, 0.02, 6000, 2000, 0.005), 0, 0.5);
  add("menuclick", menu, 0.45);
  Wave multi = Chime({kG5, kC6, kE6}, 0.03, 0.1, 1.8);
  MixInto(multi, Chime({kC6, kE6, kG6}, 0.03, 0.1, 1.8), 0.12);
  add("multishot", multi, 0.7);
  Wave go = Tone(3, 220, 880, 0.35, 0.01, 0.1);
  MixInto(go, Chime({kC5, kE5, kG5, kC6}, 0.0, 0.25, 1.5), 0.3, 1.4);
  Echo(go, 0.12, 0.3, 3);
  add("go1", go, 0.75);
  Wave up = Chime({kC5, kE5, kG5, kC6, kE6, kG6, kC7}, 0.07, 0.18, 2.2);
  MixInto(up, Noise(15, 1.0, 8000, 8000, 0.4), 0, 0.05);
  Echo(up, 0.13, 0.3, 3);
  add("levelup1", up, 0.8);
  Wave over;
  const int fall[] = {kA5, kE5, kC5, -9};
  for (int i = 0; i < 4; ++i) MixInto(over, Tone(1, NoteHz(fall[i]), NoteHz(fall[i]) * 0.98, 0.45, 0.01, 0.3), 0.22 * i);
  MixInto(over, Tone(0, NoteHz(-21), NoteHz(-22), 1.2, 0.05, 0.8), 0.66, 0.8);
  Echo(over, 0.16, 0.3, 3);
  add("gameover1", over, 0.75);
  add("firecrackle", Crackle(17, 1.3, 40), 0.7);
  Wave warn = Tone(2, 1046, 1046, 0.09, 0.003, 0.02);
  MixInto(warn, Tone(2, 1046, 1046, 0.09, 0.003, 0.02), 0.14);
  add("warning1", warn, 0.4);
  add("whirlpool1", Whirl(2.0), 0.6);
  Wave fanfare;
  const int notes[] = {kC5, kE5, kG5, kC6};
  for (int i = 0; i < 4; ++i) {
    const double len = i == 3 ? 0.7 : 0.12;
    MixInto(fanfare, Tone(3, NoteHz(notes[i]), NoteHz(notes[i]), len, 0.01, len * 0.5), 0.1 * i, 0.6);
    MixInto(fanfare, Tone(2, NoteHz(notes[i] - 12), NoteHz(notes[i] - 12), len, 0.01, len * 0.5), 0.1 * i, 0.3);
  }
  MixInto(fanfare, Chime({kC6, kE6, kG6, kC7}, 0.02, 0.2, 2.0), 0.3, 0.8);
  Echo(fanfare, 0.12, 0.3, 2);
  add("excellent1", fanfare, 0.8);
  return out;
}

}  // namespace winqor_assets
