#pragma once
// Screen shots of the primary surface as "Arc<time of day x 100000>.bmp" in the shots folder;
// a name already taken gets "_1", "_2" ... so that no earlier shot is overwritten. Any failure
// turns screen shots off until the program ends.
#include <functional>
#include <string>

namespace gp {
class TDirectDrawSurface;
}

namespace glendrix {

class ScreenShots {
 public:
  // `timeOfDay` gives the fraction of the day that has passed, 0 <= t < 1.
  ScreenShots(std::string folder, std::function<double()> timeOfDay);
  // The path written, empty when nothing was written.
  std::string Take(const gp::TDirectDrawSurface* primary);
  bool Enabled() const { return enabled_; }
  const std::string& Folder() const { return folder_; }

 private:
  std::string folder_;
  std::function<double()> timeOfDay_;
  bool enabled_ = true;
};

// The local time of day as a fraction of the day.
double LocalTimeOfDay();

}  // namespace glendrix
