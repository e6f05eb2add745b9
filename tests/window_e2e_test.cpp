// Each program's real window under a virtual X server: it opens filling the screen captioned
// with the program's name, shows the main menu, takes typed keys, ends on the menu's last item
// and ends cleanly when the window is closed; the entry cursor flickers on the screen.
#include <gtest/gtest.h>
// X11 after gtest: its macros (None, Bool, Status) would clash with gtest's names.
#include <X11/Xlib.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "tools/window_probe/xserver.h"

namespace {

using namespace std::chrono_literals;
using xserver::WaitExit;

struct WindowCase {
  const char* name;
  int lastItem;
  bool chapterOne;  // item 1 opens a chapter that erases the menu
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class ProgramWindow : public ::testing::TestWithParam<WindowCase> {
 protected:
  void SetUp() override {
    if (!xserver::OnPath("Xvfb") || !xserver::OnPath("xdotool")) GTEST_SKIP() << "Xvfb or xdotool not installed";
    ASSERT_TRUE(screen_.Start()) << "virtual X server did not start";
    dpy_ = screen_.connection();
  }
  void TearDown() override {
    if (program_ > 0 && !WaitExit(program_, 0ms)) kill(program_, SIGKILL), WaitExit(program_, 2s);
  }

  Window StartProgram() {
    const std::string name = GetParam().name;
    program_ = xserver::Spawn({std::string(PROGRAM_DIR) + "/" + name}, screen_.display());
    Window w = screen_.Find(name, 10s);
    std::this_thread::sleep_for(500ms);  // let the first page reach the screen
    return w;
  }

  void Type(Window w, const std::string& keys) {
    ASSERT_TRUE(screen_.Xdotool(w, keys)) << keys;
    std::this_thread::sleep_for(400ms);
  }

  // Waits until the page shows the colour at a point (the screen catches up after a key).
  unsigned long WaitForPixel(Window w, int px, int py, unsigned long want) {
    return screen_.WaitForPixel(w, px, py, want, 5s);
  }

  xserver::Screen screen_;
  Display* dpy_ = nullptr;
  pid_t program_ = -1;
};

TEST_P(ProgramWindow, OpensFullScreenTakesKeysAndClosesCleanly) {
  Window w = StartProgram();
  ASSERT_NE(w, 0u) << "no window captioned " << GetParam().name;
  XWindowAttributes attr;
  ASSERT_TRUE(XGetWindowAttributes(dpy_, w, &attr));
  EXPECT_EQ(attr.width, 1920);
  EXPECT_GE(attr.height, 1000);

  EXPECT_EQ(WaitForPixel(w, 700, 300, 0x102060u), 0x102060u) << "main-menu panel";
  if (GetParam().chapterOne) {
    Type(w, "type 1");
    Type(w, "key Return");
    EXPECT_EQ(WaitForPixel(w, 700, 300, 0xFFFFFFu), 0xFFFFFFu) << "chapter 1 erased the page";
  }

  // The window stays responsive while the program polls, and does not burn a core.
  auto ticks = [&] {
    std::string path = "/proc/" + std::to_string(program_) + "/stat";
    FILE* f = std::fopen(path.c_str(), "r");
    long utime = 0, stime = 0;
    if (f) {
      std::fscanf(f, "%*d %*s %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %ld %ld", &utime, &stime);
      std::fclose(f);
    }
    return utime + stime;
  };
  long before = ticks();
  std::this_thread::sleep_for(2s);
  EXPECT_LT(ticks() - before, sysconf(_SC_CLK_TCK)) << "more than half a core while waiting for a key";

  screen_.Close(w);
  EXPECT_EQ(WaitExit(program_, 5s), 0);
}

TEST_P(ProgramWindow, LastMenuItemEndsTheProgram) {
  Window w = StartProgram();
  ASSERT_NE(w, 0u);
  Type(w, "type " + std::to_string(GetParam().lastItem));
  Type(w, "key Return");
  EXPECT_EQ(WaitExit(program_, 5s), 0);
}

INSTANTIATE_TEST_SUITE_P(All, ProgramWindow,
                         testing::Values(WindowCase{"quenby", 7, true}, WindowCase{"vantile", 7, true},
                                         WindowCase{"solvane", 7, true}, WindowCase{"tarrock", 6, true},
                                         WindowCase{"pelmora", 4, true}),
                         [](const testing::TestParamInfo<WindowCase>& p) { return std::string(p.param.name); });

}  // namespace

namespace {

// The main menu's entry cursor, a disc around (1064, 656) of the page, is seen lit and wiped
// in turn at a steady pace (each look half a second or so), not stuck lit nor changing at
// every poll.
TEST(EntryCursor, FlickersOnTheScreenAtASteadyPace) {
  if (!xserver::OnPath("Xvfb") || !xserver::OnPath("xdotool")) GTEST_SKIP() << "Xvfb or xdotool not installed";
  xserver::Screen screen;
  ASSERT_TRUE(screen.Start());
  const pid_t program = xserver::Spawn({std::string(PROGRAM_DIR) + "/quenby"}, screen.display());
  const Window w = screen.Find("quenby", 10s);
  ASSERT_NE(w, 0u);
  ASSERT_EQ(screen.WaitForPixel(w, 700, 300, 0x102060u, 10s), 0x102060u) << "main-menu panel";
  std::vector<unsigned long> colours;
  std::vector<double> runs;  // how long each look lasted, in seconds
  auto since = std::chrono::steady_clock::now();
  unsigned long last = screen.PagePixel(w, 1064, 656);
  const auto end = since + 4s;
  while (std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(5ms);
    const unsigned long now = screen.PagePixel(w, 1064, 656);
    if (now == last) continue;
    const auto t = std::chrono::steady_clock::now();
    if (colours.empty()) colours.push_back(last);  // the first look is cut short by the start
    else runs.push_back(std::chrono::duration<double>(t - since).count());
    colours.push_back(now);
    since = t, last = now;
  }
  screen.Close(w);
  EXPECT_EQ(WaitExit(program, 5s), 0);
  ASSERT_GE(runs.size(), 4u) << "the cursor changed " << colours.size() << " times in 4 s";
  EXPECT_LE(runs.size(), 10u);
  for (size_t i = 2; i < colours.size(); ++i) EXPECT_EQ(colours[i], colours[i - 2]) << "two looks in turn";
  EXPECT_NE(colours[0], colours[1]);
  for (double r : runs) {
    EXPECT_GT(r, 0.3);
    EXPECT_LT(r, 0.9);
  }
}

}  // namespace
