#include <algorithm>
#include <cmath>
#include <functional>

#include "tools/audio_writers/module_writer.h"
#include "tools/winqor_assets/noise.h"
#include "tools/winqor_assets/sound_art.h"

namespace winqor_assets {
namespace {

using audio_writers::ModuleInstrument;
using audio_writers::ModuleNote;
using audio_writers::ModuleSong;

constexpr double kPi = 3.14159265358979323846;

// Amiga periods of C-1 .. B-3; a note number counts semitones from C-1.
constexpr int kPeriods[36] = {856, 808, 762, 720, 678, 640, 604, 570, 538, 508, 480, 453,
                              428, 404, 381, 360, 339, 320, 302, 285, 269, 254, 240, 226,
                              214, 202, 190, 180, 170, 160, 151, 143, 135, 127, 120, 113};

// Notes beyond the table's three octaves are moved by whole octaves into it.
int Period(int note) {
  while (note > 35) note -= 12;
  while (note < 0) note += 12;
  return kPeriods[note];
}

std::vector<int8_t> Cycle(size_t length, const std::function<double(double)>& wave, double amplitude) {
  std::vector<int8_t> out(length);
  for (size_t i = 0; i < length; ++i) {
    out[i] = static_cast<int8_t>(std::lround(std::clamp(wave(static_cast<double>(i) / length), -1.0, 1.0) * amplitude));
  }
  return out;
}

// A one-shot sound of `length` samples at the rate a C-2 note plays (about 8287 Hz), padded to an
// even length.
std::vector<int8_t> OneShot(size_t length, const std::function<double(double, size_t)>& f) {
  std::vector<int8_t> out(length + (length % 2));
  for (size_t i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / 8287.0;
    out[i] = static_cast<int8_t>(std::lround(std::clamp(f(t, i), -1.0, 1.0) * 120));
  }
  return out;
}

enum Instrument { kLead = 1, kBass, kArp, kKick, kSnare, kHat, kBell };

std::vector<ModuleInstrument> Instruments(int leadKind) {
  std::vector<ModuleInstrument> in;
  // Lead: a soft pulse or a bright saw with a few harmonics, one 32-sample cycle (C-2 plays C4).
  in.push_back({"lead", Cycle(32, [&](double p) {
                  if (leadKind == 0) return 0.6 * std::sin(2 * kPi * p) + 0.3 * std::sin(6 * kPi * p) + 0.1 * std::sin(10 * kPi * p);
                  return 0.7 * (2 * p - 1) + 0.25 * std::sin(2 * kPi * p);
                }, 100), true, 0, leadKind == 0 ? 44 : 36});
  // Bass: a rounded saw of 64 samples, an octave below.
  in.push_back({"bass", Cycle(64, [](double p) { return 0.8 * std::sin(2 * kPi * p) + 0.35 * std::sin(4 * kPi * p) + 0.15 * (2 * p - 1); }, 110), true, 0, 52});
  // Arpeggio voice: a triangle.
  in.push_back({"arp", Cycle(32, [](double p) { return 1 - 4 * std::fabs(p - 0.5); }, 90), true, 0, 30});
  in.push_back({"kick", OneShot(1400, [](double t, size_t) {
                  const double f = 140 * std::exp(-t * 18) + 45;
                  return std::sin(2 * kPi * f * t) * std::exp(-t * 9);
                }), false, 0, 60});
  Random rnd(1984);
  in.push_back({"snare", OneShot(1800, [&](double t, size_t) {
                  return (rnd.Uniform() * 2 - 1) * std::exp(-t * 16) * 0.8 + std::sin(2 * kPi * 190 * t) * std::exp(-t * 30) * 0.4;
                }), false, 0, 44});
  in.push_back({"hat", OneShot(500, [&](double t, size_t i) {
                  return (i % 2 ? 1.0 : -1.0) * rnd.Uniform() * std::exp(-t * 60);
                }), false, 0, 24});
  in.push_back({"bell", OneShot(6000, [](double t, size_t) {
                  const double f = 8287.0 / 32;  // pitched like the cycles
                  return std::sin(2 * kPi * f * t + 1.5 * std::exp(-t * 4) * std::sin(2 * kPi * f * 3.5 * t)) * std::exp(-t * 3);
                }), false, 0, 34});
  return in;
}

struct Style {
  std::string title;
  std::vector<std::vector<int>> chords;  // per chord: root (bass note) then chord tones, note numbers
  std::vector<int> scale;                // notes the melody may use
  int speed;                             // ticks per row
  int leadKind;
  bool driving;                          // eighth-note bass and busier drums
  uint64_t seed;
};

// One 64-row pattern: four chords of 16 rows. `part` 0 is the intro (no melody), 1 and 2 two
// melodies, 3 the break (no drums, bells).
std::vector<ModuleNote> Pattern(const Style& s, int part, int firstChord, Random& rnd) {
  std::vector<ModuleNote> notes;
  for (int c = 0; c < 4; ++c) {
    const std::vector<int>& chord = s.chords[static_cast<size_t>((firstChord + c) % s.chords.size())];
    const int base = c * 16;
    // Bass.
    for (int r = 0; r < 16; r += s.driving ? 2 : 4) {
      const int note = chord[0] + ((s.driving && r % 4 == 2) ? 12 : 0);
      // The first note also sets the song's speed.
      const bool first = c == 0 && r == 0;
      notes.push_back({base + r, 1, Period(note), kBass, first ? 0xF : 0, first ? s.speed : 0});
    }
    // Arpeggio over the chord tones.
    for (int r = 0; r < 16; r += 2) {
      const int tone = chord[1 + static_cast<size_t>((r / 2) % (chord.size() - 1))];
      if (part == 3) {
        if (r % 8 == 0) notes.push_back({base + r, 2, Period(tone + 12), kBell, 0, 0});
      } else {
        notes.push_back({base + r, 2, Period(tone + 12), kArp, 0xC, r % 4 == 0 ? 40 : 26});
      }
    }
    // Drums on channel 3, except in the break: kick on the beat, snare on two and four, hats
    // between.
    if (part != 3) {
      for (int r = 0; r < 16; ++r) {
        if (r % 8 == 0) notes.push_back({base + r, 3, Period(12), kKick, 0, 0});
        else if (r % 8 == 4) notes.push_back({base + r, 3, Period(12), kSnare, 0, 0});
        else if (s.driving ? r % 2 == 0 : r % 4 == 2) notes.push_back({base + r, 3, Period(24), kHat, 0, 0});
      }
    }
    // Melody: steps through the scale, landing on a chord tone at each chord change.
    if (part == 1 || part == 2) {
      int current = chord[1 + static_cast<size_t>(rnd.Below(static_cast<int>(chord.size()) - 1))] + 12;
      for (int r = 0; r < 16;) {
        const int len = (part == 2 && rnd.Below(3) == 0) ? 1 : (rnd.Below(4) == 0 ? 4 : 2);
        if (rnd.Below(6) != 0 || r == 0) notes.push_back({base + r, 0, Period(current), kLead, 0, 0});
        // The next note: a small step along the scale.
        auto it = std::find(s.scale.begin(), s.scale.end(), current);
        int idx = it == s.scale.end() ? 0 : static_cast<int>(it - s.scale.begin());
        idx = std::clamp(idx + rnd.Below(5) - 2, 0, static_cast<int>(s.scale.size()) - 1);
        current = s.scale[static_cast<size_t>(idx)];
        r += len * (s.driving ? 1 : 2);
      }
    }
  }
  return notes;
}

ModuleSong Compose(const Style& s) {
  ModuleSong song;
  song.title = s.title;
  song.instruments = Instruments(s.leadKind);
  Random rnd(s.seed);
  for (int part = 0; part < 4; ++part) song.patterns.push_back(Pattern(s, part, 0, rnd));
  song.patterns.push_back(Pattern(s, 1, 0, rnd));  // a second take of the first melody
  song.order = {0, 1, 2, 4, 3, 1, 2};
  return song;
}

// The scale of the given notes (pitch classes) over the two upper octaves.
std::vector<int> Scale(const std::vector<int>& classes) {
  std::vector<int> out;
  for (int n = 12; n < 36; ++n) {
    if (std::find(classes.begin(), classes.end(), n % 12) != classes.end()) out.push_back(n);
  }
  return out;
}

}  // namespace

std::vector<NamedFile> MakeMusic() {
  // Chords: bass root (octave 1), then chord tones (octave 2), note numbers from C-1.
  const Style normal{"network", {{9, 21, 24, 28}, {5, 17, 21, 24}, {0, 12, 16, 19}, {7, 19, 23, 26}},
                     Scale({0, 2, 4, 5, 7, 9, 11}), 7, 0, false, 1984};
  const Style timed{"datajack", {{4, 16, 19, 23}, {0, 12, 16, 19}, {2, 14, 18, 21}, {11, 23, 27, 30}},
                    Scale({4, 6, 7, 9, 11, 0, 2}), 4, 1, true, 1981};
  const Style title{"autonomus", {{0, 12, 16, 19}, {9, 21, 24, 28}, {5, 17, 21, 24}, {7, 19, 23, 26}},
                    Scale({0, 2, 4, 7, 9}), 6, 0, false, 1980};
  return {{"1984-network.s3m", audio_writers::WriteModule(Compose(normal))},
          {"1981-datajack.s3m", audio_writers::WriteModule(Compose(timed))},
          {"1980-autonomus.s3m", audio_writers::WriteModule(Compose(title))}};
}

}  // namespace winqor_assets
