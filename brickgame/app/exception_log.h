#pragma once
// "Exception.Log": one line per entry, "Class <class> with message '<message>'." followed by CR LF.
// The log remembers the file's size at the previous write: while it was below 1 MB the next line
// is appended, otherwise the file is started anew, so a log that grew to 1 MB is emptied at the
// second write of a run. Any failure silences the log until the program ends; it never raises.
//
// Sound posts that the kernel drops from a full command line are only counted here and written
// as one line, "Sound posts dropped: N", when FlushDroppedSoundPosts runs (the end of a level and
// shutdown).
#include <cstdint>
#include <string>

namespace glendrix {

inline constexpr int64_t kExceptionLogLimit = 1048576;
inline constexpr const char* kExceptionLogName = "Exception.Log";

class TExceptionLog {
 public:
  explicit TExceptionLog(std::string path = {}) : path_(std::move(path)) {}

  void SetPath(std::string path) { path_ = std::move(path); }
  const std::string& Path() const { return path_; }
  // Start-up: the size seen is 0 and logging is on.
  void Reset();

  // One entry; only while logging is enabled.
  void Log(const std::string& classText, const std::string& message);
  // The kernel's OnEventLog: a dropped sound post is counted, anything else is logged.
  void LogEvent(const std::string& classText, const std::string& message);
  // Writes the count of dropped sound posts as one line, when there were any, and clears it.
  void FlushDroppedSoundPosts();

  bool Enabled() const { return enabled_; }
  int64_t SizeSeen() const { return sizeSeen_; }
  int DroppedSoundPosts() const { return droppedPosts_; }

  static std::string Line(const std::string& classText, const std::string& message);

 private:
  std::string path_;
  int64_t sizeSeen_ = 0;
  bool enabled_ = true;
  int droppedPosts_ = 0;
};

}  // namespace glendrix
