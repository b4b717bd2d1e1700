#include "brickgame/input/screen_shots.h"

#include <ctime>
#include <filesystem>

#include "engine/draw/surface.h"
#include "platform/folders.h"

namespace glendrix {

ScreenShots::ScreenShots(std::string folder, std::function<double()> timeOfDay)
    : folder_(std::move(folder)), timeOfDay_(std::move(timeOfDay)) {}

std::string ScreenShots::Take(const gp::TDirectDrawSurface* primary) {
  if (!enabled_ || primary == nullptr) return {};
  const std::string base = "Arc" + std::to_string(static_cast<long long>(timeOfDay_() * 100000));
  std::string path;
  std::error_code error;
  if (platform::MakeFolders(folder_)) {
    path = platform::JoinPath(folder_, base + ".bmp");
    for (int n = 1; std::filesystem::exists(path, error) && n < 1000; ++n)
      path = platform::JoinPath(folder_, base + "_" + std::to_string(n) + ".bmp");
  }
  if (path.empty() || std::filesystem::exists(path, error) || !primary->WriteBmpFile(path)) {
    enabled_ = false;
    return {};
  }
  return path;
}

double LocalTimeOfDay() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) / 86400.0;
}

}  // namespace glendrix
