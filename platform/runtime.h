// The graphics runtime the programs draw and read keys through.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/draw_op.h"

namespace plat {

// Thrown to end the program at once: the window was closed, or a scripted run ran out of keys.
struct Stop {
  enum Reason { kWindowClosed, kOutOfKeys, kEnd } reason;
};

// What the page does while a program waits for a key, so that a window knows how long it may
// sleep.
enum class KeyWait {
  kPoll,       // a bare poll
  kStill,      // nothing on the page changes until a key comes (a banner)
  kCursorLit,  // the entry field's cursor is drawn; it is wiped when no key comes
};

// Where keys come from, and how the program waits.
class KeySource {
 public:
  virtual ~KeySource() = default;
  // The pending key as a one-character text, or "" when there is none.
  virtual std::string Poll() = 0;
  // A poll in a wait of that kind. A window sleeps in it until a key comes (kStill) or for the
  // lit half of the cursor's flicker (kCursorLit); other sources answer as Poll does.
  virtual std::string WaitKey(KeyWait) { return Poll(); }
  // Between two polls of the entry field, its cursor wiped: a window shows that for the dark
  // half of the flicker or until a key comes, without reading it. Other sources do nothing.
  virtual void CursorWiped() {}
  // Waits without reading keys (the error trap); returns only by throwing Stop.
  [[noreturn]] virtual void Idle() = 0;
};

// Thrown by Rnd when a run has drawn more numbers than its limit allows (a redraw loop that
// does not end). Not a fault: the error trap does not take it.
struct TooManyDraws {
  uint64_t draws;
};

// splitmix64: Mix64 is its output function (nearby inputs give unrelated outputs), SplitMix64
// one step of the generator on state. The runtime's draws and the tools' seeds and keys use them.
uint64_t Mix64(uint64_t z);
uint64_t SplitMix64(uint64_t& state);

class Runtime {
 public:
  void AddSink(DrawSink* sink) { sinks_.push_back(sink); }
  void SetKeys(KeySource* keys) { keys_ = keys; }
  // A fixed clock text and a fixed seed make runs repeatable; a clock source gives its own text
  // at every read (a clock that ticks).
  void SetClock(std::string hhmmss) { clock_ = [t = std::move(hhmmss)] { return t; }; }
  void SetClockSource(std::function<std::string()> clock) { clock_ = std::move(clock); }
  void ForceSeed(int64_t seed) { forcedSeed_ = seed; }

  // Font and pen (window-wide state).
  void SetFontName(const std::string& face) { font_.face = face; }
  void SetFontSize(float size) { font_.size = size; }
  void SetFontBold(bool on) { font_.bold = on; }
  void SetFontItalic(bool on) { font_.italic = on; }
  void SetDrawWidth(float w) { width_ = w; }
  float GetDrawWidth() const { return width_; }
  const FontState& Font() const { return font_; }
  void SetMapMode(int) {}
  void MaximizeWindow() {}

  // Drawing. Boxes take absolute corners; a box without fill is an outline.
  void Text(float x, float y, const std::string& s, float mx, float my, int colour);
  void Line(float x1, float y1, float x2, float y2, int colour);
  void Box(float x1, float y1, float x2, float y2, int colour, std::optional<int> fill);
  void Disc(float x, float y, float r, int colour);
  void Connect(const std::vector<std::pair<float, float>>& pts, int colour, std::optional<int> fill);
  void Cls();

  // Keys, clock, random numbers.
  std::string Inkey(KeyWait wait = KeyWait::kPoll);
  void CursorWiped();
  [[noreturn]] void Idle();
  std::string Time() const;
  void Randomize(int64_t seed);
  float Rnd();  // uniform, 0 <= r <= kLargestRnd < 1
  // Draws of Rnd since the last reset; past a limit (0: none) Rnd throws TooManyDraws.
  uint64_t Draws() const { return draws_; }
  void ResetDraws() { draws_ = 0; }
  void LimitDraws(uint64_t limit) { drawLimit_ = limit; }
  // Draws have 16 bits, so INT(RND*n+k) stays below n+k in single precision.
  static constexpr float kLargestRnd = 65535.0f / 65536.0f;

  // Set when the error trap was entered.
  bool trapped = false;

 private:
  void Emit(const DrawOp& op);
  std::vector<DrawSink*> sinks_;
  KeySource* keys_ = nullptr;
  FontState font_;
  float width_ = 1;
  std::function<std::string()> clock_;
  std::optional<int64_t> forcedSeed_;
  uint64_t rng_ = 0x853c49e6748fea9bULL;
  uint64_t draws_ = 0, drawLimit_ = 0;
};

}  // namespace plat
