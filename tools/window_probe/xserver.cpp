/*
 * Gives the probe its own virtual X server and a way to drive and watch one window in it. Start
 * spawns Xvfb, reads the display number it picks and opens a connection, so every other Screen
 * call needs Start to have succeeded. Windows are found by name, and pixels are read in page
 * coordinates that are scaled and shifted onto the 1920 x 1080 screen. Windows are closed with a
 * WM_DELETE_WINDOW message and fed keys through xdotool. Spawn and WaitExit start and reap the
 * child processes.
 */
#include "tools/window_probe/xserver.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>
// X11 last: its macros (None, Bool, Status) would clash with names above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace xserver {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

// A window can go away between listing it and asking its name, and one not on the screen yet
// answers an image request with an error; Xlib's own handler would end the caller.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// Depth-first over the window tree by window name; the first match wins.
WindowId FindIn(Display* d, Window w, const std::string& name) {
  char* wname = nullptr;
  if (XFetchName(d, w, &wname) && wname) {
    const bool match = name == wname;
    XFree(wname);
    if (match) return w;
  }
  Window root, parent, *children = nullptr;
  unsigned n = 0;
  Window found = 0;
  if (XQueryTree(d, w, &root, &parent, &children, &n)) {
    for (unsigned i = 0; i < n && !found; ++i) found = FindIn(d, children[i], name);
    if (children) XFree(children);
  }
  return found;
}

// Page point (700, 300) lands on screen pixel (933, 460): 700 × 1.333 and 300 × 1.333 + 60, where
// 60 is half the 120 rows left after scaling the 720-row page.
constexpr double kScale = 1920.0 / 1440.0, kTop = (1080 - 720 * kScale) / 2;

}  // namespace

// True when the shell finds the tool and exits with 0.
bool OnPath(const std::string& tool) { return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0; }

pid_t Spawn(const std::vector<std::string>& args, const Environment& env, int errorFd) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid == 0) {
    // The child gets SIGTERM when the probe dies, so Xvfb and the programs do not outlive it.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(127);  // the caller ended before the line above
    // An empty value unsets the variable instead of setting it empty.
    for (const auto& [name, value] : env) value.empty() ? unsetenv(name.c_str()) : setenv(name.c_str(), value.c_str(), 1);
    if (errorFd >= 0 && dup2(errorFd, 2) < 0) _exit(127);
    execvp(argv[0], argv.data());
    // Reached only when execvp fails.
    _exit(127);
  }
  return pid;
}

pid_t Spawn(const std::vector<std::string>& args, const std::string& display) {
  return display.empty() ? Spawn(args) : Spawn(args, Environment{{"DISPLAY", display}});
}

std::optional<int> WaitExit(pid_t pid, std::chrono::milliseconds timeout) {
  const auto end = Clock::now() + timeout;
  do {
    int status = 0;
    // A death by signal is given as 128 plus the signal, so SIGKILL reads as 137.
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    // The do-while polls at least once, so a zero timeout still reaps an exited child.
    std::this_thread::sleep_for(200us);
  } while (Clock::now() < end);
  return std::nullopt;
}

Screen::~Screen() {
  if (dpy_) XCloseDisplay(dpy_);
  if (xvfb_ > 0) kill(xvfb_, SIGTERM), WaitExit(xvfb_, 5s);
}

bool Screen::Start() {
  XSetErrorHandler(IgnoreXError);
  // The server picks a free display and writes its number to the pipe, so that runs go side
  // by side.
  int fds[2];
  if (pipe(fds) != 0) return false;
  // Xvfb's stderr goes to /dev/null.
  const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
  xvfb_ = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"}, {},
                quiet);
  if (quiet >= 0) close(quiet);
  // With the write end closed here, the read below ends at end of file if Xvfb dies without
  // writing a number.
  close(fds[1]);
  std::string number;
  char ch;
  while (read(fds[0], &ch, 1) == 1 && ch != '\n') number += ch;
  close(fds[0]);
  if (number.empty()) return false;
  display_ = ":" + number;
  // Up to 100 tries 50 ms apart, about 5 s, while the server gets ready.
  for (int i = 0; i < 100 && !dpy_; ++i) {
    dpy_ = XOpenDisplay(display_.c_str());
    if (!dpy_) std::this_thread::sleep_for(50ms);
  }
  return dpy_ != nullptr;
}

WindowId Screen::Find(const std::string& name, std::chrono::milliseconds timeout) {
  const auto end = Clock::now() + timeout;
  do {
    if (WindowId w = FindIn(dpy_, DefaultRootWindow(dpy_), name)) return w;
    std::this_thread::sleep_for(2ms);
  } while (Clock::now() < end);
  return 0;
}

unsigned long Screen::PagePixel(WindowId w, int px, int py) {
  const std::vector<unsigned long> pixel = PageArea(w, px, py, px + 1, py + 1);
  // 0xFFFFFFFF is beyond the 24-bit mask that PageArea applies, so a failed read never equals a
  // colour it is compared with.
  return pixel.empty() ? 0xFFFFFFFF : pixel[0];
}

// The last pixel read is returned so the caller tests it against want itself.
unsigned long Screen::WaitForPixel(WindowId w, int px, int py, unsigned long want, std::chrono::milliseconds timeout) {
  const auto end = Clock::now() + timeout;
  unsigned long got = PagePixel(w, px, py);
  while (got != want && Clock::now() < end) {
    std::this_thread::sleep_for(1ms);
    got = PagePixel(w, px, py);
  }
  return got;
}

std::vector<unsigned long> Screen::PageArea(WindowId w, int px1, int py1, int px2, int py2) {
  const int x = static_cast<int>(px1 * kScale), y = static_cast<int>(py1 * kScale + kTop);
  // Sizes are truncated, so a one-pixel page area is one screen pixel: 1 × 1.333 gives 1.
  const int wd = static_cast<int>((px2 - px1) * kScale), ht = static_cast<int>((py2 - py1) * kScale);
  XImage* img = XGetImage(dpy_, w, x, y, static_cast<unsigned>(wd), static_cast<unsigned>(ht), AllPlanes, ZPixmap);
  if (!img) return {};
  std::vector<unsigned long> pixels;
  pixels.reserve(static_cast<size_t>(wd) * static_cast<size_t>(ht));
  for (int j = 0; j < ht; ++j)
    for (int i = 0; i < wd; ++i) pixels.push_back(XGetPixel(img, i, j) & 0xFFFFFF);
  XDestroyImage(img);
  return pixels;
}

bool Screen::OrangeInk(WindowId w, int px1, int py1, int px2, int py2) {
  for (unsigned long p : PageArea(w, px1, py1, px2, py2)) {
    const unsigned long r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    // Orange means strong red, middling green and little blue.
    if (r > 200 && g > 90 && g < 150 && b < 60) return true;
  }
  return false;
}

void Screen::Close(WindowId w) {
  XEvent ev{};
  ev.xclient.type = ClientMessage;
  ev.xclient.window = w;
  ev.xclient.message_type = XInternAtom(dpy_, "WM_PROTOCOLS", False);
  ev.xclient.format = 32;
  ev.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy_, "WM_DELETE_WINDOW", False));
  ev.xclient.data.l[1] = CurrentTime;
  // Sent straight to the window, as a window manager would send it.
  XSendEvent(dpy_, w, False, NoEventMask, &ev);
  XFlush(dpy_);
}

bool Screen::Xdotool(WindowId w, const std::string& command) {
  // Focus is moved to the window first so that the keys in the command reach it.
  const std::string cmd = "DISPLAY=" + display_ + " xdotool windowfocus --sync " + std::to_string(w) + " " + command;
  return std::system(cmd.c_str()) == 0;
}

}  // namespace xserver
