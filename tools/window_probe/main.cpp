// window_probe PROGRAM [--idle-seconds S] [--session-keys N] [--close-limit-ms L]
//              [--idle-limit PCT] [--growth-limit-kib K] [--check]
// window_probe --trap EXECUTABLE [--close-limit-ms L] [--idle-limit PCT] [--check]
//
// Figures of a program's real window under a virtual X server of its own (Xvfb, 1920 x 1080):
//   start     time from starting the program to its main menu on the screen
//   idle      CPU the program takes over S seconds (default 10) waiting at the any-key banner
//             (at the main menu's entry when no question type shows one yet)
//   memory    resident size after a quarter of a session of N keys (default 4000) and after all
//             of it: Enter pressed again and again walks the banners and fresh questions (at
//             the main menu when no type shows a banner yet)
//   close     time from closing the window to the program's exit, and its exit status: at the
//             banner, during an entry at the main menu, and after the session
// With --trap, the idle CPU and the close of EXECUTABLE, a window that enters the error trap
// at once.
// The keys that lead to a banner are found headless first, from the programs' menu table.
// --check: exit 1 unless the idle CPU stays below PCT % of a core (default 1), every close
// exits 0 within L ms (default 100) and the session grows the resident size by less than K KiB
// (default 1024). Exit 77 when Xvfb or xdotool is missing.
#include <dirent.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/key_tokens.h"
#include "tools/soak/catalog.h"
#include "tools/soak/keys.h"
#include "tools/soak/tracker.h"
// X11 last: its macros (None, Bool, Status) would clash with names above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr unsigned long kMenuPanel = 0x102060, kBannerFill = 0xFFF0A0, kWhite = 0xFFFFFF;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

bool OnPath(const char* tool) {
  return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

pid_t Spawn(const std::vector<std::string>& args, const std::string& display, bool quiet = false) {
  pid_t pid = fork();
  if (pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);  // no server or program outlives the probe
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    if (quiet) freopen("/dev/null", "w", stderr);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

// Exit status once the process has ended, or nothing within the timeout.
std::optional<int> WaitExit(pid_t pid, std::chrono::milliseconds timeout) {
  const auto end = Clock::now() + timeout;
  do {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::this_thread::sleep_for(200us);
  } while (Clock::now() < end);
  return std::nullopt;
}

// CPU time of every thread of a process, in seconds.
double CpuSeconds(pid_t pid) {
  const std::string dir = "/proc/" + std::to_string(pid) + "/task";
  double total = 0;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) {
      if (e->d_name[0] == '.') continue;
      std::ifstream in(dir + "/" + e->d_name + "/schedstat");
      unsigned long long ns = 0;
      if (in >> ns) total += static_cast<double>(ns) / 1e9;
    }
    closedir(d);
  }
  return total;
}

// Waits until the process has taken less than 3 % of a core for 100 ms (the keys sent to it
// are all handled); false when it is still busy after the timeout.
bool WaitIdle(pid_t pid, std::chrono::seconds timeout) {
  const auto end = Clock::now() + timeout;
  while (Clock::now() < end) {
    const double before = CpuSeconds(pid);
    std::this_thread::sleep_for(100ms);
    if (CpuSeconds(pid) - before < 0.003) return true;
  }
  return false;
}

long ResidentKiB(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

// The keys (replay tokens) from the start to the first any-key banner of the first question
// type that shows one; empty when none does.
class BannerFinder : public soak::Tracker, public plat::KeySource {
 public:
  explicit BannerFinder(const tools::ProgramShape& shape) : Tracker(shape) {}
  std::vector<std::string> Find() {
    for (const soak::TypeId& t : soak::Types(shape())) {
      type_ = t;
      keys_.clear();
      pending_ = {std::to_string(t.chapter), "\r", std::to_string(t.item), "\r"};
      found_ = false;
      plat::Runtime rt;
      rt.SetKeys(this);
      rt.SetClock("12:00:00");
      Begin(&rt, nullptr);
      try {
        shape().start(rt, this);
      } catch (...) {
      }
      if (found_) return keys_;
    }
    return {};
  }
  void Typeset(const std::string& text, float, float y, int) override {
    if (Current() == type_ && text == "何かキーを押して下さい。" && y < 720) banner_ = true;
  }
  std::string Poll() override {
    if (banner_) {
      found_ = true;
      banner_ = false;
      throw plat::Stop{plat::Stop::kEnd};
    }
    if (pending_.empty()) throw plat::Stop{plat::Stop::kEnd};
    std::string k = pending_.front();
    pending_.erase(pending_.begin());
    keys_.push_back(plat::KeyToken(k));
    return k;
  }
  [[noreturn]] void Idle() override { throw plat::Stop{plat::Stop::kEnd}; }

 private:
  soak::TypeId type_;
  std::vector<std::string> pending_, keys_;
  bool banner_ = false, found_ = false;
};

// A window that is not on the screen yet answers an image request with an error: the request
// then gives nothing, and is made again.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

class Screen {
 public:
  bool Start() {
    XSetErrorHandler(IgnoreXError);
    int fds[2];
    if (pipe(fds) != 0) return false;
    xvfb_ = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"},
                  "", true);
    close(fds[1]);
    std::string number;
    char ch;
    while (read(fds[0], &ch, 1) == 1 && ch != '\n') number += ch;
    close(fds[0]);
    if (number.empty()) return false;
    display_ = ":" + number;
    for (int i = 0; i < 100 && !dpy_; ++i) {
      dpy_ = XOpenDisplay(display_.c_str());
      if (!dpy_) std::this_thread::sleep_for(50ms);
    }
    return dpy_ != nullptr;
  }
  ~Screen() {
    if (dpy_) XCloseDisplay(dpy_);
    if (xvfb_ > 0) kill(xvfb_, SIGTERM), WaitExit(xvfb_, 5s);
  }
  const std::string& display() const { return display_; }

  Window Find(const std::string& name, std::chrono::milliseconds timeout) {
    const auto end = Clock::now() + timeout;
    while (Clock::now() < end) {
      if (Window w = FindIn(DefaultRootWindow(dpy_), name)) return w;
      std::this_thread::sleep_for(2ms);
    }
    return 0;
  }
  // Colour at a point of the page (1440 x 720 scaled to fit 1920 x 1080).
  unsigned long PagePixel(Window w, int px, int py) {
    const double s = 1920.0 / 1440.0;
    const int x = static_cast<int>(px * s), y = static_cast<int>(py * s + (1080 - 720 * s) / 2);
    XImage* img = XGetImage(dpy_, w, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!img) return 0xFFFFFFFF;
    const unsigned long p = XGetPixel(img, 0, 0) & 0xFFFFFF;
    XDestroyImage(img);
    return p;
  }
  bool WaitForPixel(Window w, int px, int py, unsigned long want, std::chrono::milliseconds timeout) {
    const auto end = Clock::now() + timeout;
    while (Clock::now() < end) {
      if (PagePixel(w, px, py) == want) return true;
      std::this_thread::sleep_for(1ms);
    }
    return false;
  }
  // Orange ink (the error message) anywhere in a band of the page.
  bool OrangeInk(Window w, int px1, int py1, int px2, int py2) {
    const double s = 1920.0 / 1440.0, top = (1080 - 720 * s) / 2;
    const int x = static_cast<int>(px1 * s), y = static_cast<int>(py1 * s + top);
    const int wd = static_cast<int>((px2 - px1) * s), ht = static_cast<int>((py2 - py1) * s);
    XImage* img = XGetImage(dpy_, w, x, y, static_cast<unsigned>(wd), static_cast<unsigned>(ht), AllPlanes, ZPixmap);
    if (!img) return false;
    bool found = false;
    for (int j = 0; j < ht && !found; ++j)
      for (int i = 0; i < wd && !found; ++i) {
        const unsigned long p = XGetPixel(img, i, j);
        const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        found = r > 200 && g > 90 && g < 150 && b < 60;
      }
    XDestroyImage(img);
    return found;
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
  // Types replay tokens into the window (xdotool, 1 ms apart).
  bool Type(Window w, const std::vector<std::string>& tokens) {
    for (size_t from = 0; from < tokens.size(); from += 200) {
      std::string cmd = "DISPLAY=" + display_ + " xdotool windowfocus --sync " + std::to_string(w) + " key --delay 1";
      for (size_t i = from; i < tokens.size() && i < from + 200; ++i) cmd += " " + KeySym(tokens[i]);
      if (std::system(cmd.c_str()) != 0) return false;
    }
    return true;
  }

 private:
  static std::string KeySym(const std::string& token) {
    if (token == "ENTER") return "Return";
    if (token == "SPACE") return "space";
    if (token == "BS") return "BackSpace";
    return token;  // digits
  }
  Window FindIn(Window w, const std::string& name) {
    char* wname = nullptr;
    if (XFetchName(dpy_, w, &wname) && wname) {
      const bool match = name == wname;
      XFree(wname);
      if (match) return w;
    }
    Window root, parent, *children = nullptr;
    unsigned n = 0;
    Window found = 0;
    if (XQueryTree(dpy_, w, &root, &parent, &children, &n)) {
      for (unsigned i = 0; i < n && !found; ++i) found = FindIn(children[i], name);
      if (children) XFree(children);
    }
    return found;
  }
  std::string display_;
  pid_t xvfb_ = -1;
  Display* dpy_ = nullptr;
};

struct Options {
  double idleSeconds = 10;
  int sessionKeys = 4000;
  double closeLimitMs = 100;
  double idleLimit = 1;         // percent of a core
  double growthLimitKiB = 1024;
  bool check = false;
};

struct Verdict {
  bool ok = true;
  void Expect(bool good, const std::string& what) {
    if (!good) {
      ok = false;
      std::printf("  FAILED: %s\n", what.c_str());
    }
  }
};

// A started program and its window.
struct Started {
  pid_t pid = -1;
  Window window = 0;
  double toMenuMs = -1;
  ~Started() {
    if (pid > 0 && !WaitExit(pid, 0ms)) kill(pid, SIGKILL), WaitExit(pid, 2s);
  }
};

bool StartProgram(Screen& screen, const std::string& path, const std::string& name, Started& s) {
  const auto begin = Clock::now();
  s.pid = Spawn({path}, screen.display());
  s.window = screen.Find(name, 20s);
  if (!s.window) return false;
  if (!screen.WaitForPixel(s.window, 700, 300, kMenuPanel, 20s)) return false;
  s.toMenuMs = Ms(Clock::now() - begin);
  return true;
}

void CloseAndTime(Screen& screen, Started& s, const char* where, const Options& o, Verdict& v) {
  const auto begin = Clock::now();
  screen.Close(s.window);
  const std::optional<int> status = WaitExit(s.pid, 5s);
  const double ms = Ms(Clock::now() - begin);
  if (status) s.pid = -1;
  std::printf("close %s: %s in %.1f ms\n", where, status ? ("exit " + std::to_string(*status)).c_str() : "no exit",
              ms);
  v.Expect(status && *status == 0 && ms <= o.closeLimitMs,
           std::string("close ") + where + " within " + std::to_string(static_cast<int>(o.closeLimitMs)) + " ms");
}

int ProbeProgram(const std::string& binDir, const std::string& name, const Options& o) {
  const tools::ProgramShape* shape = tools::FindProgram(name);
  if (!shape) {
    std::fprintf(stderr, "window_probe: no program called %s\n", name.c_str());
    return 2;
  }
  const std::string path = binDir + "/" + name;
  Screen screen;
  if (!screen.Start()) {
    std::fprintf(stderr, "window_probe: the virtual X server did not start\n");
    return 1;
  }
  Verdict v;
  BannerFinder finder(*shape);
  const std::vector<std::string> toBanner = finder.Find();
  std::printf("%s\n", name.c_str());

  // Start, idle at the banner, close there.
  {
    Started s;
    if (!StartProgram(screen, path, name, s)) {
      std::printf("  FAILED: no main menu on the screen\n");
      return 1;
    }
    std::printf("start to main menu: %.0f ms\n", s.toMenuMs);
    std::string at = "the main menu's entry (no type shows a banner yet)";
    if (!toBanner.empty()) {
      std::string keys;
      for (auto& k : toBanner) keys += (keys.empty() ? "" : " ") + k;
      at = "the any-key banner (keys " + keys + ")";
      v.Expect(screen.Type(s.window, toBanner), "keys typed");
      v.Expect(screen.WaitForPixel(s.window, 110, 675, kBannerFill, 10s), "banner shown");
    }
    std::this_thread::sleep_for(1s);
    const double before = CpuSeconds(s.pid);
    const auto begin = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(o.idleSeconds));
    const double percent = 100 * (CpuSeconds(s.pid) - before) / std::chrono::duration<double>(Clock::now() - begin).count();
    std::printf("idle at %s over %.0f s: %.2f %% of a core\n", at.c_str(), o.idleSeconds, percent);
    v.Expect(percent < o.idleLimit, "idle below the limit");
    CloseAndTime(screen, s, toBanner.empty() ? "at the main menu" : "at the banner", o, v);
  }
  // Close during an entry: two digits typed at the main menu.
  {
    Started s;
    if (StartProgram(screen, path, name, s)) {
      v.Expect(screen.Type(s.window, {"1", "2"}), "keys typed");
      std::this_thread::sleep_for(200ms);
      CloseAndTime(screen, s, "during an entry", o, v);
    }
  }
  // A long session of keys: resident size after a quarter of it and after all of it.
  {
    Started s;
    if (StartProgram(screen, path, name, s)) {
      std::vector<std::string> keys = toBanner;
      const size_t warm = keys.size() + static_cast<size_t>(o.sessionKeys) / 4;
      while (keys.size() < toBanner.size() + static_cast<size_t>(o.sessionKeys)) keys.push_back("ENTER");
      // xdotool types a key a millisecond, faster than a page is drawn: keys go in batches of
      // 100, each once the program has handled the one before, as a pupil's keys would (a
      // backlog would only measure the window's event queue at its fullest).
      const auto begin = Clock::now();
      long first = -1;
      for (size_t from = 0; from < keys.size(); from += 100) {
        const size_t to = std::min(keys.size(), from + 100);
        v.Expect(screen.Type(s.window, {keys.begin() + static_cast<long>(from), keys.begin() + static_cast<long>(to)}),
                 "keys typed");
        v.Expect(WaitIdle(s.pid, 60s), "keys handled");
        if (first < 0 && to >= warm) first = ResidentKiB(s.pid);
      }
      const long last = ResidentKiB(s.pid);
      std::printf("session of %d keys in %.1f s: resident %ld KiB after %zu keys, %ld KiB after all (%+ld KiB)\n",
                  o.sessionKeys, Ms(Clock::now() - begin) / 1000, first, warm, last, last - first);
      v.Expect(first > 0 && last > 0 && static_cast<double>(last - first) < o.growthLimitKiB,
               "the session grows the resident size by less than the limit");
      CloseAndTime(screen, s, "after the session", o, v);
    }
  }
  std::printf("%s\n", v.ok ? "goals met" : "goals NOT met");
  return o.check && !v.ok ? 1 : 0;
}

int ProbeTrap(const std::string& path, const Options& o) {
  Screen screen;
  if (!screen.Start()) return 1;
  Verdict v;
  Started s;
  s.pid = Spawn({path}, screen.display());
  std::string name = path.substr(path.find_last_of('/') + 1);
  s.window = screen.Find(name, 20s);
  v.Expect(s.window != 0, "window of " + name);
  if (!s.window) return 1;
  bool shown = false;
  for (int i = 0; i < 2000 && !shown; ++i) {
    shown = screen.PagePixel(s.window, 700, 300) == kWhite && screen.OrangeInk(s.window, 288, 432, 1100, 452);
    if (!shown) std::this_thread::sleep_for(5ms);
  }
  v.Expect(shown, "the error message on the page");
  std::this_thread::sleep_for(300ms);
  const double seconds = std::min(o.idleSeconds, 3.0), before = CpuSeconds(s.pid);
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  const double percent = 100 * (CpuSeconds(s.pid) - before) / seconds;
  std::printf("error trap shown; idle there over %.0f s: %.2f %% of a core\n", seconds, percent);
  v.Expect(percent < o.idleLimit, "idle below the limit");
  CloseAndTime(screen, s, "at the error trap", o, v);
  std::printf("%s\n", v.ok ? "goals met" : "goals NOT met");
  return o.check && !v.ok ? 1 : 0;
}

int Usage(const std::string& msg) {
  std::fprintf(stderr,
               "window_probe: %s\nusage: window_probe PROGRAM [--idle-seconds S] [--session-keys N] "
               "[--close-limit-ms L] [--idle-limit PCT] [--growth-limit-kib K] [--check]\n"
               "       window_probe --trap EXECUTABLE [--close-limit-ms L] [--idle-limit PCT] [--check]\n",
               msg.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage("no program named");
  Options o;
  std::string program, trap;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--check") {
      o.check = true;
    } else if (a == "--trap" || a == "--idle-seconds" || a == "--session-keys" || a == "--close-limit-ms" ||
               a == "--idle-limit" || a == "--growth-limit-kib") {
      if (i + 1 >= argc) return Usage("missing value for " + a);
      const std::string val = argv[++i];
      if (a == "--trap") {
        trap = val;
        continue;
      }
      char* end = nullptr;
      const double n = std::strtod(val.c_str(), &end);
      if (*end || n <= 0) return Usage(a + " takes a positive number");
      if (a == "--idle-seconds") o.idleSeconds = n;
      else if (a == "--session-keys") o.sessionKeys = static_cast<int>(n);
      else if (a == "--idle-limit") o.idleLimit = n;
      else if (a == "--growth-limit-kib") o.growthLimitKiB = n;
      else o.closeLimitMs = n;
    } else if (program.empty() && a[0] != '-') {
      program = a;
    } else {
      return Usage("unknown option " + a);
    }
  }
  if (!OnPath("Xvfb") || !OnPath("xdotool")) {
    std::fprintf(stderr, "window_probe: Xvfb or xdotool not installed\n");
    return 77;
  }
  if (!trap.empty()) return ProbeTrap(trap, o);
  if (program.empty()) return Usage("no program named");
  char self[4096] = {};
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  std::string binDir = n > 0 ? std::string(self, static_cast<size_t>(n)) : std::string("./x");
  binDir.erase(binDir.find_last_of('/'));
  return ProbeProgram(binDir, program, o);
}
