// Each program's real window under a virtual X server: it opens filling the screen captioned
// with the program's name, shows the main menu, takes typed keys (also as a Japanese input
// method types them), ends on the menu's last item and ends cleanly when the window is closed;
// the entry cursor flickers on the screen. With no screen to show a window on, it says so and
// ends at once.
#include <gtest/gtest.h>
// X11 after gtest: its macros (None, Bool, Status) would clash with gtest's names.
#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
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

constexpr unsigned long kPanel = 0x102060u, kWhite = 0xFFFFFFu;

// quenby's window on a screen of its own, showing its main menu.
class QuenbyWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!xserver::OnPath("Xvfb") || !xserver::OnPath("xdotool")) GTEST_SKIP() << "Xvfb or xdotool not installed";
    ASSERT_TRUE(screen.Start());
    program = xserver::Spawn({std::string(PROGRAM_DIR) + "/quenby"}, screen.display());
    w = screen.Find("quenby", 10s);
    ASSERT_NE(w, 0u);
    ASSERT_EQ(screen.WaitForPixel(w, 700, 300, kPanel, 10s), kPanel) << "main-menu panel";
  }
  void TearDown() override {
    if (program > 0 && !WaitExit(program, 0ms)) kill(program, SIGKILL), WaitExit(program, 2s);
  }

  xserver::Screen screen;
  pid_t program = -1;
  Window w = 0;
};

// The main menu's entry cursor, a disc around (1064, 656) of the page, is seen lit and wiped
// in turn at a steady pace (each look half a second or so), not stuck lit nor changing at
// every poll.
TEST_F(QuenbyWindow, EntryCursorFlickersOnTheScreenAtASteadyPace) {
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

// Binds a spare key to the keysym for the rest of the server's life. xdotool types a character
// that no key gives by binding a key only for the moment: a busy program may look the key up
// after it is unbound and read no text.
void BindSpareKey(Display* d, KeySym sym) {
  int first = 0, last = 0, perKey = 0;
  XDisplayKeycodes(d, &first, &last);
  KeySym* map = XGetKeyboardMapping(d, static_cast<KeyCode>(first), last - first + 1, &perKey);
  for (int k = last; k >= first; --k) {
    const KeySym* row = map + static_cast<ptrdiff_t>(k - first) * perKey;
    if (std::all_of(row, row + perKey, [](KeySym s) { return s == NoSymbol; })) {
      XChangeKeyboardMapping(d, k, 1, &sym, 1);
      break;
    }
  }
  XFree(map);
  XSync(d, False);
}

// With a Japanese input method on, "２" and Enter at the main menu open the same item line as
// "2" and Enter.
TEST_F(QuenbyWindow, AFullWidthDigitTypedWithAnInputMethodOpensItsItem) {
  BindSpareKey(screen.connection(), 0x100FF12);  // the keysym of U+FF12 "２"
  // The item line, left of the entry field and its flickering cursor.
  auto itemLine = [&] { return screen.PageArea(w, 0, 650, 800, 700); };
  const auto menu = itemLine();
  std::vector<unsigned long> opened[2];
  const char* two[2] = {"2", "２"};
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(screen.Xdotool(w, std::string("type -- ") + two[i]));
    ASSERT_TRUE(screen.Xdotool(w, "key Return"));
    ASSERT_EQ(screen.WaitForPixel(w, 700, 300, kWhite, 5s), kWhite) << two[i] << " Enter: the menu stays";
    std::this_thread::sleep_for(300ms);
    opened[i] = itemLine();
    ASSERT_TRUE(screen.Xdotool(w, "type 5"));  // the line's last item: back to the main menu
    ASSERT_TRUE(screen.Xdotool(w, "key Return"));
    ASSERT_EQ(screen.WaitForPixel(w, 700, 300, kPanel, 5s), kPanel) << "back at the main menu";
  }
  EXPECT_FALSE(opened[0].empty());
  EXPECT_NE(opened[0], menu) << "2 Enter showed no item line";
  EXPECT_EQ(opened[1], opened[0]) << "２ Enter showed another page than 2 Enter";
  screen.Close(w);
  EXPECT_EQ(WaitExit(program, 5s), 0);
}

}  // namespace

namespace {

// A program started with variables of its environment set (an empty value unsets one), its
// error output caught in a pipe.
struct Started {
  pid_t pid = -1;
  int err = -1;

  std::string ErrorOutput() {
    std::string out;
    char buf[256];
    for (ssize_t n; (n = read(err, buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
    close(err);
    return out;
  }
};

Started StartWith(const std::string& name, const xserver::Environment& env) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return {};
  const pid_t pid = xserver::Spawn({std::string(PROGRAM_DIR) + "/" + name}, env, fds[1]);
  close(fds[1]);
  return {pid, fds[0]};
}

// A display that no X server answers: no socket and no lock of a server.
std::string DisplayWithNoServer() {
  for (int n = 4077;; ++n)
    if (!std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)) &&
        !std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock"))
      return ":" + std::to_string(n);
}

class ScreenAtStart : public ::testing::TestWithParam<const char*> {};

// A sanitized program checks its memory for leaks as it exits, which alone takes a third of a
// second.
constexpr std::chrono::milliseconds kAtOnce = SANITIZED ? 5s : 1s;

// No DISPLAY, or one naming no server: one line names the program, the cause and what to do,
// and the program ends with status 1 within a second (unsanitized), with no window anywhere.
TEST_P(ScreenAtStart, NoneToOpenIsSaidAndEndsTheProgramAtOnce) {
  const std::string name = GetParam(), none = DisplayWithNoServer();
  const std::pair<std::string, std::string> cases[] = {
      {"", name + ": no display to open a window on (DISPLAY is not set); start it from a desktop session or set "
                  "DISPLAY\n"},
      {none, name + ": cannot open display " + none + "; check that its X server runs and lets this user in\n"},
  };
  for (const auto& [display, line] : cases) {
    // Nothing else to connect to: the library's own fallback would run on, showing nothing.
    Started p = StartWith(name, {{"DISPLAY", display}, {"WAYLAND_DISPLAY", ""}, {"XDG_RUNTIME_DIR", ""},
                                 {"SDL_VIDEODRIVER", ""}});
    const auto status = WaitExit(p.pid, kAtOnce);
    if (!status) kill(p.pid, SIGKILL), WaitExit(p.pid, 2s);
    EXPECT_EQ(status, 1) << "DISPLAY=" << display;
    EXPECT_EQ(p.ErrorOutput(), line);
  }
}

// A driver the user names is theirs to choose: one that shows nothing runs as it always did.
TEST_P(ScreenAtStart, ADriverTheUserNamesRuns) {
  for (const char* driver : {"offscreen", "dummy"}) {
    Started p = StartWith(GetParam(), {{"DISPLAY", ""}, {"XDG_RUNTIME_DIR", ""}, {"SDL_VIDEODRIVER", driver}});
    EXPECT_EQ(WaitExit(p.pid, 1s), std::nullopt) << driver;
    kill(p.pid, SIGTERM);
    WaitExit(p.pid, 5s);
    EXPECT_EQ(p.ErrorOutput(), "") << driver;
  }
}

// A real display opens the window as before, also where no runtime directory is set (a login
// over a remote shell).
TEST_P(ScreenAtStart, ARealDisplayOpensTheWindow) {
  if (!xserver::OnPath("Xvfb")) GTEST_SKIP() << "Xvfb not installed";
  xserver::Screen screen;
  ASSERT_TRUE(screen.Start());
  Started p = StartWith(GetParam(), {{"DISPLAY", screen.display()}, {"WAYLAND_DISPLAY", ""}, {"XDG_RUNTIME_DIR", ""},
                                     {"SDL_VIDEODRIVER", ""}});
  const Window w = screen.Find(GetParam(), 10s);
  ASSERT_NE(w, 0u);
  EXPECT_EQ(screen.WaitForPixel(w, 700, 300, kPanel, 10s), kPanel) << "main-menu panel";
  screen.Close(w);
  EXPECT_EQ(WaitExit(p.pid, 5s), 0);
  EXPECT_EQ(p.ErrorOutput(), "");
}

INSTANTIATE_TEST_SUITE_P(All, ScreenAtStart, testing::Values("quenby", "vantile", "solvane", "tarrock", "pelmora"),
                         [](const testing::TestParamInfo<const char*>& p) { return std::string(p.param); });

}  // namespace
