#include "tools/audio_writers/module_writer.h"

#include <algorithm>
#include <cmath>

namespace audio_writers {
namespace {

std::string BE16(unsigned v) { return {static_cast<char>((v >> 8) & 0xff), static_cast<char>(v & 0xff)}; }

std::string Padded(const std::string& s, size_t n) {
  std::string out = s.substr(0, n);
  out.resize(n, '\0');
  return out;
}

}  // namespace

std::string WriteModule(const ModuleSong& song) {
  std::string out = Padded(song.title, 20);
  for (size_t i = 0; i < 31; ++i) {
    if (i < song.instruments.size()) {
      const ModuleInstrument& in = song.instruments[i];
      size_t words = in.samples.size() / 2;
      size_t loopStart = std::min(in.loopStart, in.samples.size()) / 2;
      out += Padded(in.name, 22) + BE16(static_cast<unsigned>(words));
      out.push_back('\0');  // finetune
      out.push_back(static_cast<char>(std::clamp(in.volume, 0, 64)));
      out += BE16(in.looped ? static_cast<unsigned>(loopStart) : 0);
      out += BE16(in.looped ? static_cast<unsigned>(words - loopStart) : 1);
    } else {
      out += std::string(22, '\0') + BE16(0) + std::string(2, '\0') + BE16(0) + BE16(1);
    }
  }
  std::vector<int> order = song.order.empty() ? std::vector<int>{0} : song.order;
  order.resize(std::min<size_t>(order.size(), 128));
  out.push_back(static_cast<char>(order.size()));
  out.push_back(static_cast<char>(127));
  int patterns = 0;
  for (size_t i = 0; i < 128; ++i) {
    int p = i < order.size() ? order[i] : 0;
    patterns = std::max(patterns, p + 1);
    out.push_back(static_cast<char>(p));
  }
  out += "M.K.";
  for (int p = 0; p < patterns; ++p) {
    std::string cells(64 * 4 * 4, '\0');
    if (static_cast<size_t>(p) < song.patterns.size()) {
      for (const ModuleNote& n : song.patterns[static_cast<size_t>(p)]) {
        if (n.row < 0 || n.row > 63 || n.channel < 0 || n.channel > 3) continue;
        size_t at = (static_cast<size_t>(n.row) * 4 + static_cast<size_t>(n.channel)) * 4;
        unsigned inst = n.period ? static_cast<unsigned>(n.instrument) : 0;
        cells[at] = static_cast<char>((inst & 0xf0) | ((n.period >> 8) & 0x0f));
        cells[at + 1] = static_cast<char>(n.period & 0xff);
        cells[at + 2] = static_cast<char>(((inst & 0x0f) << 4) | (n.effect & 0x0f));
        cells[at + 3] = static_cast<char>(n.parameter & 0xff);
      }
    }
    out += cells;
  }
  for (size_t i = 0; i < std::min<size_t>(31, song.instruments.size()); ++i) {
    const auto& s = song.instruments[i].samples;
    out.append(reinterpret_cast<const char*>(s.data()), s.size() / 2 * 2);
  }
  return out;
}

std::vector<int8_t> WaveCycle(int kind, size_t length, int amplitude) {
  std::vector<int8_t> out(length);
  for (size_t i = 0; i < length; ++i) {
    double phase = double(i) / double(length);
    double v = kind == 1 ? (phase < 0.5 ? 1.0 : -1.0) : kind == 2 ? 2.0 * phase - 1.0 : std::sin(2.0 * M_PI * phase);
    out[i] = static_cast<int8_t>(std::lround(v * amplitude));
  }
  return out;
}

ModuleSong SimpleTune(const std::string& title, const std::vector<int>& periods, int waveform) {
  ModuleSong song;
  song.title = title;
  song.instruments.push_back({"lead", WaveCycle(waveform, 32), true, 0, 48});
  song.instruments.push_back({"bass", WaveCycle(0, 64), true, 0, 40});
  std::vector<ModuleNote> pattern;
  for (size_t i = 0; i < periods.size() && i < 16; ++i) {
    pattern.push_back({static_cast<int>(i) * 4, 0, periods[i], 1, 0, 0});
    if (i % 4 == 0) pattern.push_back({static_cast<int>(i) * 4, 1, periods[i] * 2, 2, 0, 0});
  }
  song.patterns.push_back(pattern);
  song.order = {0};
  return song;
}

}  // namespace audio_writers
