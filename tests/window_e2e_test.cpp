// Each program's real window under a virtual X server: it opens filling the screen captioned
// with the program's name, shows the main menu, takes typed keys, ends on the menu's last item
// and ends cleanly when the window is closed.
#include <gtest/gtest.h>
// X11 after gtest: its macros (None, Bool, Status) would clash with gtest's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

bool OnPath(const char* tool) {
  std::string cmd = std::string("command -v ") + tool + " >/dev/null 2>&1";
  return std::system(cmd.c_str()) == 0;
}

pid_t Spawn(const std::vector<std::string>& args, const std::string& display) {
  pid_t pid = fork();
  if (pid == 0) {
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

// Exit status of pid, or -1 when it is still running after the timeout.
int WaitExit(pid_t pid, std::chrono::milliseconds timeout) {
  auto end = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < end) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    std::this_thread::sleep_for(20ms);
  }
  return -1;
}

// A window can go away between listing it and asking its name; Xlib's default handler would
// end the test process on that BadWindow.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

Window FindWindow(Display* d, Window w, const std::string& name) {
  char* wname = nullptr;
  if (XFetchName(d, w, &wname) && wname) {
    bool match = name == wname;
    XFree(wname);
    if (match) return w;
  }
  Window root, parent, *children = nullptr;
  unsigned n = 0;
  Window found = 0;
  if (XQueryTree(d, w, &root, &parent, &children, &n)) {
    for (unsigned i = 0; i < n && !found; ++i) found = FindWindow(d, children[i], name);
    if (children) XFree(children);
  }
  return found;
}

struct WindowCase {
  const char* name;
  int lastItem;
  bool chapterOne;  // item 1 opens a chapter that erases the menu
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class ProgramWindow : public ::testing::TestWithParam<WindowCase> {
 protected:
  void SetUp() override {
    if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "Xvfb or xdotool not installed";
    XSetErrorHandler(IgnoreXError);
    // The server picks a free display and writes its number to the pipe, so tests run side by side.
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    xvfb_ = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"},
                  "");
    close(fds[1]);
    std::string number;
    char ch;
    while (read(fds[0], &ch, 1) == 1 && ch != '\n') number += ch;
    close(fds[0]);
    ASSERT_FALSE(number.empty()) << "virtual X server did not start";
    display_ = ":" + number;
    for (int i = 0; i < 100 && !dpy_; ++i) {
      std::this_thread::sleep_for(50ms);
      dpy_ = XOpenDisplay(display_.c_str());
    }
    ASSERT_NE(dpy_, nullptr) << "virtual X server did not start";
  }
  void TearDown() override {
    if (program_ > 0 && WaitExit(program_, 0ms) == -1) kill(program_, SIGKILL), WaitExit(program_, 2s);
    if (dpy_) XCloseDisplay(dpy_);
    if (xvfb_ > 0) kill(xvfb_, SIGTERM), WaitExit(xvfb_, 5s);
  }

  Window StartProgram() {
    const std::string name = GetParam().name;
    program_ = Spawn({std::string(PROGRAM_DIR) + "/" + name}, display_);
    Window w = 0;
    for (int i = 0; i < 200 && !w; ++i) {
      std::this_thread::sleep_for(50ms);
      w = FindWindow(dpy_, DefaultRootWindow(dpy_), name);
    }
    std::this_thread::sleep_for(500ms);  // let the first page reach the screen
    return w;
  }

  void Type(Window w, const std::string& keys) {
    std::string id = std::to_string(w);
    std::string cmd = "DISPLAY=" + display_ + " xdotool windowfocus --sync " + id + " " + keys;
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::this_thread::sleep_for(400ms);
  }

  // Colour of the screen at a point of the page (1440 x 720 scaled to fit 1920 x 1080).
  unsigned long PagePixel(Window w, int px, int py) {
    const double s = 1920.0 / 1440.0;
    int x = static_cast<int>(px * s), y = static_cast<int>(py * s + (1080 - 720 * s) / 2);
    XImage* img = XGetImage(dpy_, w, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!img) return 0xFFFFFFFF;
    unsigned long p = XGetPixel(img, 0, 0) & 0xFFFFFF;
    XDestroyImage(img);
    return p;
  }

  // Waits until the page shows the colour at a point (the screen catches up after a key).
  unsigned long WaitForPixel(Window w, int px, int py, unsigned long want) {
    unsigned long got = 0;
    for (int i = 0; i < 100 && (got = PagePixel(w, px, py)) != want; ++i) std::this_thread::sleep_for(50ms);
    return got;
  }

  void Close(Window w) {
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = w;
    ev.xclient.message_type = XInternAtom(dpy_, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy_, "WM_DELETE_WINDOW", False));
    ev.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy_, w, False, NoEventMask, &ev);
    XFlush(dpy_);
  }

  std::string display_;
  pid_t xvfb_ = -1, program_ = -1;
  Display* dpy_ = nullptr;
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

  Close(w);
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
