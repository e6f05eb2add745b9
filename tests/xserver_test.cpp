// The process side of the virtual X server harness: exit statuses as a shell gives them, and
// nothing it starts outlives the process that started it.
#include "tools/window_probe/xserver.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

TEST(XServerHarness, ExitStatusIsTheCodeOr128PlusTheSignal) {
  EXPECT_EQ(xserver::WaitExit(xserver::Spawn({"sh", "-c", "exit 3"}), 5s), 3);
  EXPECT_EQ(xserver::WaitExit(xserver::Spawn({"no-such-program-here"}), 5s), 127);
  struct Case {
    int signal, status;
  } cases[] = {{SIGTERM, 143}, {SIGKILL, 137}};
  for (const Case& c : cases) {
    const pid_t pid = xserver::Spawn({"sleep", "30"});
    ASSERT_GT(pid, 0);
    EXPECT_FALSE(xserver::WaitExit(pid, 50ms)) << "still running";
    kill(pid, c.signal);
    EXPECT_EQ(xserver::WaitExit(pid, 5s), c.status) << "signal " << c.signal;
  }
}

// The name and state fields of a process's stat line ("" when the process is gone).
std::string NameAndState(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string pidField, name, state;
  return stat >> pidField >> name >> state ? name + " " + state : "";
}

// Gone, or a zombie left for its new parent to reap.
bool Ended(pid_t pid) {
  const std::string s = NameAndState(pid);
  return s.empty() || s.back() == 'Z';
}

TEST(XServerHarness, WhatItStartsEndsWithTheStarter) {
  // A starter process spawns a long sleep, reports its pid and ends once the sleep runs.
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t starter = fork();
  ASSERT_GE(starter, 0);
  if (starter == 0) {
    const pid_t sleeper = xserver::Spawn({"sleep", "30"});
    for (int i = 0; i < 500 && NameAndState(sleeper).rfind("(sleep)", 0) != 0; ++i)
      std::this_thread::sleep_for(10ms);
    (void)!write(fds[1], &sleeper, sizeof sleeper);
    _exit(0);
  }
  close(fds[1]);
  pid_t sleeper = -1;
  ASSERT_EQ(read(fds[0], &sleeper, sizeof sleeper), static_cast<ssize_t>(sizeof sleeper));
  close(fds[0]);
  ASSERT_GT(sleeper, 0);
  EXPECT_EQ(xserver::WaitExit(starter, 5s), 0);
  bool ended = false;
  for (int i = 0; i < 500 && !ended; ++i) {
    ended = Ended(sleeper);
    if (!ended) std::this_thread::sleep_for(10ms);
  }
  EXPECT_TRUE(ended) << "the sleep outlived its starter";
  if (!ended) kill(sleeper, SIGKILL);
}

}  // namespace
