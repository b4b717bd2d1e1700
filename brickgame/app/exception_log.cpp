#include "brickgame/app/exception_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/util/format.h"
#include "platform/files.h"

namespace glendrix {
namespace {
// What the kernel's command line reports for each sound post it drops.
constexpr const char* kDroppedPostClass = "TExecuteLine";
constexpr const char* kDroppedPostText = "Sound post dropped";
}  // namespace

std::string TExceptionLog::Line(const std::string& classText, const std::string& message) {
  return gp::TryFormat("Class %S with message '%S'.\r\n", {classText, message})
      .value_or("Class " + classText + " with message '" + message + "'.\r\n");
}

void TExceptionLog::Reset() {
  sizeSeen_ = 0;
  enabled_ = true;
  droppedPosts_ = 0;
}

void TExceptionLog::Log(const std::string& classText, const std::string& message) {
  if (!enabled_) return;
  if (path_.empty()) {
    enabled_ = false;
    return;
  }
  const std::string line = Line(classText, message);
  struct stat st {};
  const bool exists = ::stat(path_.c_str(), &st) == 0 && S_ISREG(st.st_mode);
  if (exists && sizeSeen_ < kExceptionLogLimit) {
    // Appended in place: a line is added to the end, nothing before it is touched.
    const int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) {
      enabled_ = false;
      return;
    }
    sizeSeen_ = st.st_size;
    const bool ok = platform::WriteAllToFd(fd, line.data(), line.size());
    if (::close(fd) != 0 || !ok) enabled_ = false;
    return;
  }
  // A new log, or one that had grown to the limit: started anew.
  sizeSeen_ = 0;
  if (!platform::WriteFileAtomically(path_, line)) enabled_ = false;
}

void TExceptionLog::LogEvent(const std::string& classText, const std::string& message) {
  if (classText == kDroppedPostClass && message.rfind(kDroppedPostText, 0) == 0) {
    ++droppedPosts_;
    return;
  }
  Log(classText, message);
}

void TExceptionLog::FlushDroppedSoundPosts() {
  if (droppedPosts_ == 0) return;
  const int count = droppedPosts_;
  droppedPosts_ = 0;
  Log(kDroppedPostClass, "Sound posts dropped: " + std::to_string(count));
}

}  // namespace glendrix
