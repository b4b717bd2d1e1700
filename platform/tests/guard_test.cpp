#include "platform/guard.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

std::string UniqueName(const char* what) { return std::string(what) + "-" + std::to_string(getpid()); }

// Runs `body` in a child process and returns its exit code.
template <typename F>
int InChild(F body) {
  pid_t pid = fork();
  if (pid == 0) _exit(body());
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SingleInstanceGuard, SecondProcessLearnsItIsSecondAndHandsOverACommand) {
  const std::string name = UniqueName("guard");
  platform::SingleInstanceGuard first(name);
  ASSERT_TRUE(first.IsFirst());
  ASSERT_TRUE(first.Held());

  int code = InChild([&] {
    platform::SingleInstanceGuard second(name);
    if (second.IsFirst()) return 10;
    return second.SendToFirst("restore") ? 0 : 11;
  });
  EXPECT_EQ(code, 0);
  std::vector<std::string> commands;
  for (int i = 0; i < 50 && commands.empty(); ++i) {
    commands = first.TakeCommands();
    if (commands.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(commands, std::vector<std::string>{"restore"});
  EXPECT_TRUE(first.TakeCommands().empty());
}

TEST(SingleInstanceGuard, CrashedHolderLeavesNothingStale) {
  const std::string name = UniqueName("crash");
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  pid_t pid = fork();
  if (pid == 0) {
    platform::SingleInstanceGuard holder(name);
    char ok = holder.Held() ? 1 : 0;
    (void)!write(fds[1], &ok, 1);
    pause();
    _exit(0);
  }
  char ok = 0;
  ASSERT_EQ(read(fds[0], &ok, 1), 1);
  ASSERT_EQ(ok, 1);
  {
    platform::SingleInstanceGuard meanwhile(name);
    EXPECT_FALSE(meanwhile.IsFirst());
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  platform::SingleInstanceGuard after(name);
  EXPECT_TRUE(after.IsFirst());
  EXPECT_TRUE(after.Held());
  close(fds[0]);
  close(fds[1]);
}

TEST(SingleInstanceGuard, CommandsAreBounded) {
  const std::string name = UniqueName("bounded");
  platform::SingleInstanceGuard first(name);
  platform::SingleInstanceGuard second(name);
  EXPECT_FALSE(second.IsFirst());
  EXPECT_FALSE(second.SendToFirst(std::string(300, 'x')));
}

}  // namespace
