// A virtual X server of its own (Xvfb, 1920 x 1080) and the processes run on it, for the
// window probe and the window tests.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct _XDisplay;  // Xlib's Display; Xlib's macros stay out of the includers

namespace xserver {

using WindowId = unsigned long;  // Xlib's Window

bool OnPath(const std::string& tool);

// Variables to set in a started process's environment; an empty value unsets one.
using Environment = std::vector<std::pair<std::string, std::string>>;

// Starts a process (searched on the PATH) with its environment so changed and its error output
// going to errorFd when one is given. It is ended (SIGTERM) when the caller ends, so that no
// server or program outlives a crashed probe or test.
pid_t Spawn(const std::vector<std::string>& args, const Environment& env = {}, int errorFd = -1);
// The same on the display (none given: the caller's).
pid_t Spawn(const std::vector<std::string>& args, const std::string& display);

// The exit status once the process has ended (128 + the signal when a signal ended it), or
// nothing when it is still running after the timeout.
std::optional<int> WaitExit(pid_t pid, std::chrono::milliseconds timeout);

// The server and a connection to it. The page (1440 x 720) is taken as scaled to fit the
// screen, as a maximised program window shows it.
class Screen {
 public:
  Screen() = default;
  ~Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  // Starts the server on a free display; false when it does not start or cannot be reached.
  bool Start();
  const std::string& display() const { return display_; }
  _XDisplay* connection() const { return dpy_; }

  // The window captioned name, or 0 when none shows within the timeout.
  WindowId Find(const std::string& name, std::chrono::milliseconds timeout);
  // Colour (0xRRGGBB) at a point of the page, or 0xFFFFFFFF when it cannot be read.
  unsigned long PagePixel(WindowId w, int px, int py);
  // Waits until the point shows the colour; gives the last colour read.
  unsigned long WaitForPixel(WindowId w, int px, int py, unsigned long want, std::chrono::milliseconds timeout);
  // The colours (0xRRGGBB, row by row) of the screen pixels that show a box of the page, or
  // nothing when they cannot be read.
  std::vector<unsigned long> PageArea(WindowId w, int px1, int py1, int px2, int py2);
  // Orange ink (the error message) anywhere in a band of the page.
  bool OrangeInk(WindowId w, int px1, int py1, int px2, int py2);
  // Asks the window to close, as its close button does.
  void Close(WindowId w);
  // Runs xdotool on the window once it has the focus, e.g. "type 12" or "key Return".
  bool Xdotool(WindowId w, const std::string& command);

 private:
  std::string display_;
  pid_t xvfb_ = -1;
  _XDisplay* dpy_ = nullptr;
};

}  // namespace xserver
