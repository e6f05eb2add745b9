#include "platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/basic.h"
#include "platform/palette.h"
#include "platform/x11_errors.h"

namespace plat {

namespace {
constexpr Uint64 kPollMs = 20;     // how long a bare poll waits for an event before answering "no key"
constexpr Uint64 kFlickerMs = 600;  // each half of the entry cursor's flicker, as a text cursor blinks

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// Drivers that show nothing on any screen.
bool Unseen(const std::string& driver) { return driver == "offscreen" || driver == "dummy" || driver == "evdev"; }

// The drivers to try, in the library's order, when the user named none: only those that show a
// window. Wayland is left out when it has nothing to connect to, where its client library would
// print a complaint of its own.
std::string SeenDrivers() {
  const bool wayland = !Env("WAYLAND_DISPLAY").empty() || !Env("WAYLAND_SOCKET").empty() ||
                       !Env("XDG_RUNTIME_DIR").empty();
  std::string list;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string d = SDL_GetVideoDriver(i);
    if (Unseen(d) || (d == "wayland" && !wayland)) continue;
    list += (list.empty() ? "" : ",") + d;
  }
  return list;
}

// Why no window could be opened, and what to do about it.
std::string NoScreen() {
  const std::string display = Env("DISPLAY");
  if (display.empty() && Env("WAYLAND_DISPLAY").empty())
    return "no display to open a window on (DISPLAY is not set); start it from a desktop session or set DISPLAY";
  if (!display.empty() && !DisplayOpens(display))
    return "cannot open display " + display + "; check that its X server runs and lets this user in";
  return std::string("cannot open a window: ") + SDL_GetError();
}

// Characters typed with a Japanese input method on that stand for a key: full-width digits and
// what the kana layout gives on the minus, period and slash keys.
constexpr std::pair<std::string_view, char> kInputMethodKeys[] = {
    {"０", '0'}, {"１", '1'}, {"２", '2'}, {"３", '3'}, {"４", '4'}, {"５", '5'}, {"６", '6'}, {"７", '7'},
    {"８", '8'}, {"９", '9'}, {"－", '-'}, {"−", '-'}, {"ー", '-'}, {"．", '.'}, {"。", '.'}, {"／", '/'},
    {"・", '/'}};
}  // namespace

Window::Window(const std::string& caption) {
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The page is rasterised by the canvas and blitted to the window's own surface: no GPU, and
  // a change as small as the entry cursor puts only its own pixels on the screen.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  TolerateStaleWindowMessages();  // before SDL, which passes the errors it gets on to it
  // A driver the user names is theirs to choose; else only a window that can be seen will do.
  if (Env("SDL_VIDEODRIVER").empty()) {
    const std::string drivers = SeenDrivers();
    if (drivers.empty()) throw std::runtime_error(NoScreen());
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(NoScreen());
  SDL_Rect usable{0, 0, 1440, 720};
  SDL_GetDisplayUsableBounds(0, &usable);
  window_ = SDL_CreateWindow(caption.c_str(), usable.x, usable.y, usable.w, usable.h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) throw std::runtime_error(SDL_GetError());
  SDL_MaximizeWindow(window_);
  int pw = usable.w, ph = usable.h;
  SDL_GetWindowSizeInPixels(window_, &pw, &ph);
  pw = std::max(pw, usable.w);
  ph = std::max(ph, usable.h);
  // Rasterise at the screen's resolution so that text stays crisp.
  double scale = std::max(0.25, std::min(pw / static_cast<double>(kPageWidth), ph / static_cast<double>(kPageHeight)));
  canvas_ = std::make_unique<Canvas>(scale);
  shown_.assign(static_cast<size_t>(canvas_->Stride()) * static_cast<size_t>(canvas_->PixelHeight()), 0);
  shownPage_ = SDL_CreateRGBSurfaceWithFormatFrom(shown_.data(), canvas_->PixelWidth(), canvas_->PixelHeight(), 32,
                                                  canvas_->Stride(), SDL_PIXELFORMAT_RGB888);
  if (!shownPage_) throw std::runtime_error(SDL_GetError());
  SDL_StartTextInput();
  Present(true);
}

Window::~Window() {
  if (shownPage_) SDL_FreeSurface(shownPage_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

std::vector<std::string> Window::KeysOf(const SDL_Event& ev) {
  if (ev.type == SDL_TEXTINPUT) {
    std::vector<std::string> out;
    for (const std::string& ch : Chars(ev.text.text)) {
      if (static_cast<unsigned char>(ch[0]) < 0x80) out.push_back(ch);
      for (const auto& [text, key] : kInputMethodKeys)
        if (ch == text) out.emplace_back(1, key);
    }
    return out;
  }
  if (ev.type == SDL_KEYDOWN) {
    switch (ev.key.keysym.sym) {
      case SDLK_RETURN:
      case SDLK_KP_ENTER:
        return {"\r"};
      case SDLK_BACKSPACE:
        return {"\b"};
      case SDLK_DELETE:
        return {"\f"};  // code 12: clears the entry like Backspace
      case SDLK_ESCAPE:
        return {"\x1b"};
      default:
        break;
    }
  }
  return {};
}

void Window::Handle(const SDL_Event& ev) {
  if (ev.type == SDL_QUIT ||
      (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_CLOSE))
    throw Stop{Stop::kWindowClosed};
  if (ev.type == SDL_WINDOWEVENT) exposed_ = true;
  for (auto& k : KeysOf(ev)) keys_.push_back(k);
}

void Window::Present(bool force) {
  int x, y, w, h;
  bool changed = false;
  if (canvas_->TakeDirty(x, y, w, h)) {
    const unsigned char* px = canvas_->Pixels();
    const size_t stride = static_cast<size_t>(canvas_->Stride());
    for (int row = y; row < y + h; ++row) {
      const size_t off = static_cast<size_t>(row) * stride + static_cast<size_t>(x) * 4;
      if (std::memcmp(&shown_[off], px + off, static_cast<size_t>(w) * 4) != 0) {
        std::memcpy(&shown_[off], px + off, static_cast<size_t>(w) * 4);
        changed = true;
      }
    }
  }
  if (!changed && !force && !exposed_) return;
  SDL_Surface* screen = SDL_GetWindowSurface(window_);
  if (!screen) {
    exposed_ = true;  // all of it next time
    return;
  }
  const int ow = screen->w, oh = screen->h;
  double s = std::min(ow / static_cast<double>(kPageWidth), oh / static_cast<double>(kPageHeight));
  SDL_Rect dst{static_cast<int>((ow - kPageWidth * s) / 2), static_cast<int>((oh - kPageHeight * s) / 2),
               static_cast<int>(kPageWidth * s), static_cast<int>(kPageHeight * s)};
  const bool sameSize = dst.w == shownPage_->w && dst.h == shownPage_->h;
  if (!force && !exposed_ && sameSize) {  // only the changed band, pixel for pixel
    SDL_Rect from{x, y, w, h}, to{dst.x + x, dst.y + y, w, h};
    SDL_BlitSurface(shownPage_, &from, screen, &to);
    SDL_UpdateWindowSurfaceRects(window_, &to, 1);
    return;
  }
  exposed_ = false;
  // The page covers dst wholly: only the bands beside it are filled.
  const Rgb& bg = kPalette[8];
  const Uint32 fill = SDL_MapRGB(screen->format, bg.r, bg.g, bg.b);
  const SDL_Rect bands[4] = {{0, 0, ow, dst.y},
                             {0, dst.y + dst.h, ow, oh - dst.y - dst.h},
                             {0, dst.y, dst.x, dst.h},
                             {dst.x + dst.w, dst.y, ow - dst.x - dst.w, dst.h}};
  for (const SDL_Rect& band : bands)
    if (band.w > 0 && band.h > 0) SDL_FillRect(screen, &band, fill);
  if (sameSize) SDL_BlitSurface(shownPage_, nullptr, screen, &dst);
  else if (screen->format->format == shownPage_->format->format) SDL_SoftStretchLinear(shownPage_, nullptr, screen, &dst);
  else SDL_BlitScaled(shownPage_, nullptr, screen, &dst);
  SDL_UpdateWindowSurface(window_);
}

void Window::WaitForKey(std::optional<uint64_t> deadline) {
  SDL_Event ev;
  while (keys_.empty() && SDL_PollEvent(&ev)) Handle(ev);
  while (keys_.empty()) {
    Present(false);
    int timeout = -1;  // until an event comes
    if (deadline) {
      const Uint64 now = SDL_GetTicks64();
      if (now >= *deadline) return;
      timeout = static_cast<int>(*deadline - now);
    }
    if (SDL_WaitEventTimeout(&ev, timeout)) Handle(ev);
  }
}

std::string Window::WaitKey(KeyWait wait) {
  switch (wait) {
    case KeyWait::kPoll:
      WaitForKey(SDL_GetTicks64() + kPollMs);
      break;
    case KeyWait::kStill:
      WaitForKey(std::nullopt);
      break;
    case KeyWait::kCursorLit:
      WaitForKey(SDL_GetTicks64() + kFlickerMs);
      break;
  }
  if (keys_.empty()) return "";
  std::string k = keys_.front();
  keys_.pop_front();
  return k;
}

void Window::CursorWiped() { WaitForKey(SDL_GetTicks64() + kFlickerMs); }

void Window::Idle() {
  for (;;) {
    WaitForKey(std::nullopt);
    keys_.clear();
  }
}

}  // namespace plat
