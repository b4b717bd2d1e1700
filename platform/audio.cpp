#include "platform/audio.h"

#include <cmath>

namespace platform {

double GainFromHundredthsDb(int hundredthsDb) {
  if (hundredthsDb <= kSilentHundredthsDb) return 0.0;
  if (hundredthsDb >= 0) return 1.0;
  return std::pow(10.0, hundredthsDb / 2000.0);
}

StereoGains GainsFromPan(int pan) {
  StereoGains g;
  if (pan < 0) g.right = GainFromHundredthsDb(pan);   // to the left: the right side is quieter
  if (pan > 0) g.left = GainFromHundredthsDb(-pan);   // to the right: the left side is quieter
  return g;
}

bool IsPlayablePcmFormat(const PcmFormat& f) {
  return (f.channels == 1 || f.channels == 2) && (f.bitsPerSample == 8 || f.bitsPerSample == 16) &&
         f.samplesPerSecond >= 1000 && f.samplesPerSecond <= 192000;
}

}  // namespace platform
