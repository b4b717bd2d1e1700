#include "tools/glendrix_assets/sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/audio_writers/midi_writer.h"
#include "tools/audio_writers/wav_writer.h"

namespace glendrix_assets {

namespace {

constexpr uint32_t kRate = 22050;
constexpr double kTau = 6.283185307179586;

enum class Wave { Sine, Square, Triangle, Noise };

// A sweep from f0 to f1 Hz with an exponential decay; `attack` ms of fade-in.
std::vector<double> Sweep(Wave wave, double f0, double f1, int ms, double decay, double attack = 2) {
  size_t n = static_cast<size_t>(kRate) * static_cast<size_t>(ms) / 1000;
  std::vector<double> out(n);
  double phase = 0;
  uint32_t noise = 0x12345u;
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kRate, k = static_cast<double>(i) / static_cast<double>(n);
    double f = f0 + (f1 - f0) * k;
    phase += f / kRate;
    double v = 0;
    switch (wave) {
      case Wave::Sine: v = std::sin(kTau * phase); break;
      case Wave::Square: v = std::fmod(phase, 1.0) < 0.5 ? 0.6 : -0.6; break;
      case Wave::Triangle: v = 4 * std::fabs(std::fmod(phase, 1.0) - 0.5) - 1; break;
      case Wave::Noise:
        noise = noise * 1103515245u + 12345u;
        v = ((noise >> 16) & 0x7fff) / 16384.0 - 1;
        break;
    }
    double envelope = std::exp(-decay * t) * std::min(1.0, t * 1000 / attack) * std::min(1.0, (1 - k) * 40);
    out[i] = v * envelope;
  }
  return out;
}

std::vector<double> Mixed(std::vector<double> a, const std::vector<double>& b, double gain = 1, size_t offset = 0) {
  if (a.size() < b.size() + offset) a.resize(b.size() + offset);
  for (size_t i = 0; i < b.size(); ++i) a[i + offset] += b[i] * gain;
  return a;
}

std::string Wav(const std::vector<double>& samples, double volume = 0.7) {
  std::string pcm;
  for (double s : samples) {
    long v = std::lround(std::clamp(s * volume, -1.0, 1.0) * 32767);
    pcm += audio_writers::U16(static_cast<uint16_t>(static_cast<int16_t>(v)));
  }
  return audio_writers::PcmWave(1, kRate, 16, pcm);
}

}  // namespace

std::vector<NamedFile> InterfaceSounds() {
  return {
      {"Ui_Enter", Wav(Sweep(Wave::Sine, 880, 1320, 60, 30), 0.4)},
      {"Ui_Exit", Wav(Sweep(Wave::Sine, 990, 660, 50, 40), 0.3)},
      {"Ui_Click", Wav(Mixed(Sweep(Wave::Square, 520, 520, 40, 60), Sweep(Wave::Sine, 1040, 1040, 40, 60)), 0.45)},
  };
}

std::vector<NamedFile> PlaySounds() {
  return {
      {"Paddle_Birth", Wav(Mixed(Sweep(Wave::Triangle, 220, 880, 300, 4), Sweep(Wave::Sine, 440, 1760, 300, 6), 0.5))},
      {"Paddle_Hit", Wav(Sweep(Wave::Triangle, 330, 300, 90, 30))},
      {"Paddle_Lost", Wav(Mixed(Sweep(Wave::Square, 440, 80, 700, 3), Sweep(Wave::Noise, 0, 0, 700, 5), 0.5))},
      {"Rocket_Fire", Wav(Mixed(Sweep(Wave::Noise, 0, 0, 260, 12), Sweep(Wave::Square, 180, 900, 260, 9), 0.6), 0.55)},
      {"Drifter_Birth", Wav(Sweep(Wave::Sine, 200, 600, 250, 6), 0.5)},
      {"Drifter_Hit", Wav(Sweep(Wave::Square, 700, 500, 80, 30), 0.4)},
      {"Drifter_Death", Wav(Mixed(Sweep(Wave::Noise, 0, 0, 350, 10), Sweep(Wave::Sine, 600, 100, 350, 8), 0.6))},
      {"Prize_Drop", Wav(Sweep(Wave::Sine, 1200, 800, 120, 15), 0.4)},
      {"Prize_Bounce", Wav(Sweep(Wave::Triangle, 500, 520, 60, 40), 0.4)},
      {"Prize_Catch", Wav(Mixed(Mixed(Sweep(Wave::Sine, 660, 660, 120, 8), Sweep(Wave::Sine, 880, 880, 120, 8), 1, 2646),
                                Sweep(Wave::Sine, 1320, 1320, 200, 8), 1, 5292), 0.45)},
      {"Brick_Hit", Wav(Sweep(Wave::Square, 640, 600, 70, 40), 0.45)},
      {"Brick_Break", Wav(Mixed(Sweep(Wave::Noise, 0, 0, 180, 25), Sweep(Wave::Triangle, 900, 400, 180, 15), 0.7), 0.6)},
      {"Brick_Metal", Wav(Mixed(Sweep(Wave::Sine, 1500, 1490, 250, 12), Sweep(Wave::Sine, 2230, 2200, 250, 16), 0.6), 0.5)},
      {"Ball_Launch", Wav(Sweep(Wave::Triangle, 300, 900, 150, 10), 0.5)},
      {"Ball_Wall", Wav(Sweep(Wave::Triangle, 420, 400, 50, 50), 0.5)},
      {"Ball_Paddle", Wav(Sweep(Wave::Square, 380, 360, 60, 45), 0.45)},
      {"Ball_Lost", Wav(Sweep(Wave::Triangle, 600, 120, 500, 4), 0.6)},
  };
}

namespace {

constexpr uint16_t kQuarter = 480;

struct Piece {
  const char* name;
  uint32_t tempo;        // microseconds a quarter note
  int root;              // MIDI key of the tonic
  int chords[8];         // scale degrees of the chord roots, one a bar
  int lead, bass, pad;   // General MIDI programs
  unsigned seed;
  int bars;
};

// A minor-key scale step to a key offset.
int Degree(int degree) {
  static const int steps[7] = {0, 2, 3, 5, 7, 8, 10};
  int octave = degree >= 0 ? degree / 7 : (degree - 6) / 7;
  return octave * 12 + steps[((degree % 7) + 7) % 7];
}

std::string Compose(const Piece& p) {
  audio_writers::MidiTrack tempo, lead, bass, pad, drums;
  tempo.Name(p.name);
  tempo.Tempo(0, p.tempo);
  tempo.TimeSignature(0, 4, 2);
  lead.Program(0, 0, static_cast<uint8_t>(p.lead));
  bass.Program(0, 1, static_cast<uint8_t>(p.bass));
  pad.Program(0, 2, static_cast<uint8_t>(p.pad));
  pad.Controller(0, 2, 7, 70);
  uint32_t state = p.seed;
  auto next = [&](uint32_t n) {
    state = state * 1664525u + 1013904223u;
    return (state >> 10) % n;
  };
  const uint32_t bar = kQuarter * 4;
  for (int b = 0; b < p.bars; ++b) {
    int chord = p.chords[b % 8];
    uint32_t at = static_cast<uint32_t>(b) * bar;
    for (int k : {0, 2, 4}) pad.Note(at, 2, static_cast<uint8_t>(p.root + Degree(chord + k)), 56, bar - 20);
    for (int q = 0; q < 8; ++q) {
      int step = q % 4 == 3 ? 4 : 0;
      bass.Note(at + q * kQuarter / 2, 1, static_cast<uint8_t>(p.root - 24 + Degree(chord + step)), q % 2 ? 70 : 92, kQuarter / 2 - 30);
    }
    // The melody walks the chord's notes, a note an eighth, now and then resting.
    int note = chord + 7;
    for (int e = 0; e < 8; ++e) {
      if (next(6) == 0) continue;
      note += static_cast<int>(next(5)) - 2;
      note = std::clamp(note, chord + 4, chord + 11);
      uint32_t length = next(4) == 0 ? kQuarter : kQuarter / 2;
      lead.Note(at + e * kQuarter / 2, 0, static_cast<uint8_t>(p.root + 12 + Degree(note)), e % 2 ? 78 : 96, length - 20);
    }
    for (int q = 0; q < 4; ++q) {
      drums.Note(at + q * kQuarter, 9, q % 2 ? 38 : 36, 96, 60);
      drums.Note(at + q * kQuarter + kQuarter / 2, 9, 42, 64, 40);
    }
  }
  return audio_writers::MidiFile(kQuarter, {tempo, lead, bass, pad, drums});
}

std::string Jingle() {
  audio_writers::MidiTrack t;
  t.Name("Glendrix logo");
  t.Tempo(0, 500000);
  t.Program(0, 0, 62);
  const int keys[] = {57, 60, 64, 69, 72};
  for (int i = 0; i < 5; ++i) t.Note(static_cast<uint32_t>(i) * kQuarter / 2, 0, static_cast<uint8_t>(keys[i]), 100, kQuarter / 2);
  for (int k : {57, 64, 69, 72}) t.Note(kQuarter * 3, 0, static_cast<uint8_t>(k), 96, kQuarter * 4);
  return audio_writers::MidiFile(kQuarter, {t});
}

}  // namespace

std::vector<NamedFile> MusicPieces() {
  const Piece pieces[] = {
      {"Glendrix menu", 600000, 57, {0, 5, 3, 4, 0, 5, 6, 4}, 81, 38, 89, 11, 16},
      {"Glendrix level 1", 470000, 52, {0, 3, 4, 0, 5, 3, 6, 4}, 80, 33, 88, 23, 24},
      {"Glendrix level 2", 430000, 55, {0, 6, 5, 4, 0, 6, 3, 4}, 84, 38, 90, 37, 24},
      {"Glendrix level 3", 400000, 50, {0, 0, 5, 6, 3, 3, 4, 4}, 81, 39, 91, 51, 24},
  };
  std::vector<NamedFile> out = {{"Glendrix_Logo.mid", Jingle()}};
  const char* names[] = {"Glendrix_Menu.mid", "Glendrix_Level_1.mid", "Glendrix_Level_2.mid", "Glendrix_Level_3.mid"};
  for (int i = 0; i < 4; ++i) out.push_back({names[i], Compose(pieces[i])});
  return out;
}

}  // namespace glendrix_assets
