// An SDL window that shows the page scaled to fit and delivers the keys typed into it.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/runtime.h"

struct SDL_Window;
struct SDL_Surface;
union SDL_Event;

namespace plat {

class Window : public KeySource, public DrawSink {
 public:
  explicit Window(const std::string& caption);
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  std::string Poll() override { return WaitKey(KeyWait::kPoll); }
  std::string WaitKey(KeyWait wait) override;
  void CursorWiped() override;
  [[noreturn]] void Idle() override;
  void Draw(const DrawOp& op) override { canvas_->Draw(op); }

  Canvas& Page() { return *canvas_; }

  // The keys that an SDL event gives, one text each (none for most events). Typed text gives
  // its ASCII characters, and the full-width digits, minus, period and slash that a Japanese
  // input method gives count as those keys; any other character is dropped.
  static std::vector<std::string> KeysOf(const SDL_Event& ev);

 private:
  void Handle(const SDL_Event& ev);
  // Handles events, showing the page before each sleep, until a key is queued or the deadline
  // (in SDL ticks; none: no end) has passed.
  void WaitForKey(std::optional<uint64_t> deadline);
  // Puts what changed on the page since the last call on the screen (all of the window when
  // it was exposed, resized or force is set).
  void Present(bool force);
  SDL_Window* window_ = nullptr;
  std::unique_ptr<Canvas> canvas_;
  std::vector<unsigned char> shown_;  // the page as last put on the screen
  SDL_Surface* shownPage_ = nullptr;  // shown_ as a surface
  std::deque<std::string> keys_;
  bool exposed_ = true;
};

}  // namespace plat
