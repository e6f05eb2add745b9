// window_probe PROGRAM [--idle-seconds S] [--session-keys N] [--close-limit-ms L]
//              [--idle-limit PCT] [--entry-idle-limit PCT] [--growth-limit-kib K] [--check]
// window_probe --trap EXECUTABLE [--close-limit-ms L] [--idle-limit PCT] [--check]
//
// Figures of a program's real window under a virtual X server of its own (Xvfb, 1920 x 1080):
//   start     time from starting the program to its main menu on the screen
//   idle      CPU the program takes over S seconds (default 10) waiting at the main menu's
//             entry field, and as long at the any-key banner of the first question type that
//             shows one
//   memory    resident size after a quarter of a session of N keys (default 4000) and after all
//             of it: Enter pressed again and again walks the banners and fresh questions (at
//             the main menu when no type shows a banner yet)
//   close     time from closing the window to the program's exit, and its exit status: at the
//             banner, during an entry at the main menu, and after the session
// With --trap, the idle CPU and the close of EXECUTABLE, a window that enters the error trap
// at once.
// The keys that lead to a banner are found headless first, from the programs' menu table.
// --check: exit 1 unless the idle CPU stays below PCT % of a core at the banner and in the
// error trap (--idle-limit, default 0.1) and at the entry field (--entry-idle-limit, default
// 0.3), every close exits 0 within L ms (default 100) and the session grows the resident size
// by less than K KiB (default 1024). Exit 77 when Xvfb or xdotool is missing.
#include <dirent.h>
#include <signal.h>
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
#include "tools/window_probe/xserver.h"

namespace {

using namespace std::chrono_literals;
using xserver::Screen;
using xserver::WaitExit;
using Clock = std::chrono::steady_clock;

constexpr unsigned long kMenuPanel = 0x102060, kBannerFill = 0xFFF0A0, kWhite = 0xFFFFFF;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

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

// Percent of a core the process takes over the seconds.
double IdlePercent(pid_t pid, double seconds) {
  const double before = CpuSeconds(pid);
  const auto begin = Clock::now();
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  return 100 * (CpuSeconds(pid) - before) / std::chrono::duration<double>(Clock::now() - begin).count();
}

// Types replay tokens into the window, 1 ms apart.
bool Type(Screen& screen, xserver::WindowId w, const std::vector<std::string>& tokens) {
  auto keySym = [](const std::string& token) -> std::string {
    if (token == "ENTER") return "Return";
    if (token == "SPACE") return "space";
    if (token == "BS") return "BackSpace";
    return token;  // digits
  };
  for (size_t from = 0; from < tokens.size(); from += 200) {
    std::string cmd = "key --delay 1";
    for (size_t i = from; i < tokens.size() && i < from + 200; ++i) cmd += " " + keySym(tokens[i]);
    if (!screen.Xdotool(w, cmd)) return false;
  }
  return true;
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

struct Options {
  double idleSeconds = 10;
  int sessionKeys = 4000;
  double closeLimitMs = 100;
  double idleLimit = 0.1;       // percent of a core, at a banner and in the error trap
  double entryIdleLimit = 0.3;  // at an entry field, whose cursor flickers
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
  xserver::WindowId window = 0;
  double toMenuMs = -1;
  ~Started() {
    if (pid > 0 && !WaitExit(pid, 0ms)) kill(pid, SIGKILL), WaitExit(pid, 2s);
  }
};

bool StartProgram(Screen& screen, const std::string& path, const std::string& name, Started& s) {
  const auto begin = Clock::now();
  s.pid = xserver::Spawn({path}, screen.display());
  s.window = screen.Find(name, 20s);
  if (!s.window) return false;
  if (screen.WaitForPixel(s.window, 700, 300, kMenuPanel, 20s) != kMenuPanel) return false;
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

  // Start, idle at the main menu's entry field, then at the banner; close there.
  {
    Started s;
    if (!StartProgram(screen, path, name, s)) {
      std::printf("  FAILED: no main menu on the screen\n");
      return 1;
    }
    std::printf("start to main menu: %.0f ms\n", s.toMenuMs);
    std::this_thread::sleep_for(1s);
    const double atEntry = IdlePercent(s.pid, o.idleSeconds);
    std::printf("idle at the main menu's entry field over %.0f s: %.2f %% of a core\n", o.idleSeconds, atEntry);
    v.Expect(atEntry < o.entryIdleLimit, "idle at the entry field below the limit");
    if (toBanner.empty()) {
      std::printf("no question type shows an any-key banner\n");
    } else {
      std::string keys;
      for (auto& k : toBanner) keys += (keys.empty() ? "" : " ") + k;
      v.Expect(Type(screen, s.window, toBanner), "keys typed");
      v.Expect(screen.WaitForPixel(s.window, 110, 675, kBannerFill, 10s) == kBannerFill, "banner shown");
      std::this_thread::sleep_for(1s);
      const double atBanner = IdlePercent(s.pid, o.idleSeconds);
      std::printf("idle at the any-key banner (keys %s) over %.0f s: %.2f %% of a core\n", keys.c_str(),
                  o.idleSeconds, atBanner);
      v.Expect(atBanner < o.idleLimit, "idle at the banner below the limit");
    }
    CloseAndTime(screen, s, toBanner.empty() ? "at the main menu" : "at the banner", o, v);
  }
  // Close during an entry: two digits typed at the main menu.
  {
    Started s;
    if (StartProgram(screen, path, name, s)) {
      v.Expect(Type(screen, s.window, {"1", "2"}), "keys typed");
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
        v.Expect(Type(screen, s.window, {keys.begin() + static_cast<long>(from), keys.begin() + static_cast<long>(to)}),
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
  s.pid = xserver::Spawn({path}, screen.display());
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
  const double seconds = std::min(o.idleSeconds, 3.0), percent = IdlePercent(s.pid, seconds);
  std::printf("error trap shown; idle there over %.0f s: %.2f %% of a core\n", seconds, percent);
  v.Expect(percent < o.idleLimit, "idle below the limit");
  CloseAndTime(screen, s, "at the error trap", o, v);
  std::printf("%s\n", v.ok ? "goals met" : "goals NOT met");
  return o.check && !v.ok ? 1 : 0;
}

int Usage(const std::string& msg) {
  std::fprintf(stderr,
               "window_probe: %s\nusage: window_probe PROGRAM [--idle-seconds S] [--session-keys N] "
               "[--close-limit-ms L] [--idle-limit PCT] [--entry-idle-limit PCT] [--growth-limit-kib K] [--check]\n"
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
               a == "--idle-limit" || a == "--entry-idle-limit" || a == "--growth-limit-kib") {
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
      else if (a == "--entry-idle-limit") o.entryIdleLimit = n;
      else if (a == "--growth-limit-kib") o.growthLimitKiB = n;
      else o.closeLimitMs = n;
    } else if (program.empty() && a[0] != '-') {
      program = a;
    } else {
      return Usage("unknown option " + a);
    }
  }
  if (!xserver::OnPath("Xvfb") || !xserver::OnPath("xdotool")) {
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
