#include "platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "platform/palette.h"
#include "platform/x11_errors.h"

namespace plat {

namespace {
constexpr Uint32 kWaitMs = 20;  // how long a poll waits for an event before answering "no key"
}  // namespace

Window::Window(const std::string& caption) {
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The page is rasterised by the canvas; blitting it needs no GPU, and a software renderer
  // starts at once where GL would be emulated.
  SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  TolerateStaleWindowMessages();  // before SDL, which passes the errors it gets on to it
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
  SDL_Rect usable{0, 0, 1440, 720};
  SDL_GetDisplayUsableBounds(0, &usable);
  window_ = SDL_CreateWindow(caption.c_str(), usable.x, usable.y, usable.w, usable.h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) throw std::runtime_error(SDL_GetError());
  SDL_MaximizeWindow(window_);
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) throw std::runtime_error(SDL_GetError());
  int pw = usable.w, ph = usable.h;
  SDL_GetRendererOutputSize(renderer_, &pw, &ph);
  pw = std::max(pw, usable.w);
  ph = std::max(ph, usable.h);
  // Rasterise at the screen's resolution so that text stays crisp.
  double scale = std::max(0.25, std::min(pw / static_cast<double>(kPageWidth), ph / static_cast<double>(kPageHeight)));
  canvas_ = std::make_unique<Canvas>(scale);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, canvas_->PixelWidth(),
                               canvas_->PixelHeight());
  if (!texture_) throw std::runtime_error(SDL_GetError());
  SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
  shown_.assign(static_cast<size_t>(canvas_->Stride()) * static_cast<size_t>(canvas_->PixelHeight()), 0);
  SDL_StartTextInput();
  Present(true);
}

Window::~Window() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

std::vector<std::string> Window::KeysOf(const SDL_Event& ev) {
  if (ev.type == SDL_TEXTINPUT) {
    std::vector<std::string> out;
    for (const char* p = ev.text.text; *p; ++p)
      if (static_cast<unsigned char>(*p) < 0x80) out.emplace_back(1, *p);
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
    if (changed) {
      SDL_Rect r{x, y, w, h};
      SDL_UpdateTexture(texture_, &r, &shown_[static_cast<size_t>(y) * stride + static_cast<size_t>(x) * 4],
                        static_cast<int>(stride));
    }
  }
  if (!changed && !force && !exposed_) return;
  exposed_ = false;
  int ow, oh;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  double s = std::min(ow / static_cast<double>(kPageWidth), oh / static_cast<double>(kPageHeight));
  SDL_Rect dst{static_cast<int>((ow - kPageWidth * s) / 2), static_cast<int>((oh - kPageHeight * s) / 2),
               static_cast<int>(kPageWidth * s), static_cast<int>(kPageHeight * s)};
  // The page covers dst wholly: only the bands beside it are filled.
  const Rgb& bg = kPalette[8];
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
  const SDL_Rect bands[4] = {{0, 0, ow, dst.y},
                             {0, dst.y + dst.h, ow, oh - dst.y - dst.h},
                             {0, dst.y, dst.x, dst.h},
                             {dst.x + dst.w, dst.y, ow - dst.x - dst.w, dst.h}};
  for (const SDL_Rect& band : bands)
    if (band.w > 0 && band.h > 0) SDL_RenderFillRect(renderer_, &band);
  SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
  SDL_RenderPresent(renderer_);
}

std::string Window::Poll() {
  SDL_Event ev;
  while (keys_.empty() && SDL_PollEvent(&ev)) Handle(ev);
  if (keys_.empty()) {
    Present(false);
    if (SDL_WaitEventTimeout(&ev, kWaitMs)) Handle(ev);
  }
  if (keys_.empty()) return "";
  std::string k = keys_.front();
  keys_.pop_front();
  return k;
}

void Window::Idle() {
  for (;;) {
    Present(false);
    SDL_Event ev;
    if (SDL_WaitEventTimeout(&ev, 200)) Handle(ev);
    keys_.clear();
  }
}

}  // namespace plat
