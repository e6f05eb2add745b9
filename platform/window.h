// An SDL window that shows the page scaled to fit and delivers the keys typed into it.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/runtime.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace plat {

class Window : public KeySource, public DrawSink {
 public:
  explicit Window(const std::string& caption);
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  std::string Poll() override;
  [[noreturn]] void Idle() override;
  void Draw(const DrawOp& op) override { canvas_->Draw(op); }

  Canvas& Page() { return *canvas_; }

  // The key text that an SDL event gives, or "" when it gives none.
  static std::vector<std::string> KeysOf(const SDL_Event& ev);

 private:
  void Handle(const SDL_Event& ev);
  void Present(bool force);
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::unique_ptr<Canvas> canvas_;
  std::vector<unsigned char> shown_;  // what the texture holds
  std::deque<std::string> keys_;
  bool exposed_ = true;
};

}  // namespace plat
