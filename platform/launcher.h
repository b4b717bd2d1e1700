#pragma once
// Opening web pages and documents with the system opener, in place of the shell's "open".
// The opener (xdg-open, or $GAMES_OPENER) is started with an argument vector, never through a
// shell. Only http and https URLs and existing files inside the program's own folders are
// accepted; anything else is refused with a false result.
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

namespace platform {

// True for an http:// or https:// URL with a host and without spaces or control characters.
bool IsLaunchableUrl(const std::string& url);

// The real path of `path` when it names an existing file inside one of `folders`; else empty.
std::string FileInsideFolders(const std::string& path, const std::vector<std::string>& folders);

// How the opener started by the last Open has done so far.
enum class OpenerState {
  None,       // nothing started yet
  Running,    // still running
  Succeeded,  // ended with exit code 0: it handed the target on
  Failed,     // ended with another exit code or by a signal: no browser took the target
};

class Launcher {
 public:
  virtual ~Launcher() = default;
  // A URL, or the path of a file; true when the opener was started.
  virtual bool Open(const std::string& target) = 0;
  virtual OpenerState LastOpenerState() const { return OpenerState::None; }
};

class SystemLauncher final : public Launcher {
 public:
  // Files may be opened only when they lie inside one of `allowedFolders`.
  explicit SystemLauncher(std::vector<std::string> allowedFolders);
  bool Open(const std::string& target) override;
  OpenerState LastOpenerState() const override;

  struct Child;  // one started opener, waited for (and so reaped) by a thread of its own

 private:
  std::vector<std::string> folders_;
  std::shared_ptr<Child> last_;
};

// A fake for tests: applies the same rules and records what would have been opened.
class RecordingLauncher final : public Launcher {
 public:
  explicit RecordingLauncher(std::vector<std::string> allowedFolders = {}, bool startSucceeds = true)
      : folders_(std::move(allowedFolders)), startSucceeds_(startSucceeds) {}
  bool Open(const std::string& target) override;
  OpenerState LastOpenerState() const override { return opened_.empty() ? OpenerState::None : openerState_; }
  // What the openers started from now on report.
  void SetOpenerState(OpenerState state) { openerState_ = state; }
  const std::vector<std::string>& Opened() const { return opened_; }
  const std::vector<std::string>& Refused() const { return refused_; }

 private:
  std::vector<std::string> folders_;
  bool startSucceeds_;
  OpenerState openerState_ = OpenerState::Running;
  std::vector<std::string> opened_;
  std::vector<std::string> refused_;
};

}  // namespace platform
