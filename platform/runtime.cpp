/*
 * Turns each drawing call into a DrawOp carrying the current font and pen width and hands it to
 * every sink in order. Keys come from the key source, and without one the run stops. Rnd steps a
 * splitmix64 state that Randomize seeds.
 */
#include "platform/runtime.h"

#include <ctime>

namespace plat {

void Runtime::Emit(const DrawOp& op) {
  for (auto* s : sinks_) s->Draw(op);
}

void Runtime::Text(float x, float y, const std::string& s, float mx, float my, int colour) {
  DrawOp op;
  op.kind = DrawOp::kText;
  op.x1 = x, op.y1 = y, op.text = s, op.mx = mx, op.my = my, op.colour = colour, op.font = font_;
  Emit(op);
}

void Runtime::Line(float x1, float y1, float x2, float y2, int colour) {
  DrawOp op;
  op.kind = DrawOp::kLine;
  op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2, op.colour = colour, op.width = width_;
  Emit(op);
}

void Runtime::Box(float x1, float y1, float x2, float y2, int colour, std::optional<int> fill) {
  DrawOp op;
  op.kind = DrawOp::kBox;
  op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2, op.colour = colour, op.fill = fill, op.width = width_;
  Emit(op);
}

void Runtime::Disc(float x, float y, float r, int colour) {
  DrawOp op;
  op.kind = DrawOp::kDisc;
  op.x1 = x, op.y1 = y, op.r = r, op.colour = colour;
  Emit(op);
}

void Runtime::Connect(const std::vector<std::pair<float, float>>& pts, int colour, std::optional<int> fill) {
  DrawOp op;
  op.kind = DrawOp::kPoly;
  op.pts = pts, op.colour = colour, op.fill = fill, op.width = width_;
  Emit(op);
}

void Runtime::Cls() {
  DrawOp op;
  op.kind = DrawOp::kCls;
  Emit(op);
}

std::string Runtime::Inkey(KeyWait wait) {
  if (!keys_) throw Stop{Stop::kOutOfKeys};
  std::string k = keys_->WaitKey(wait);
  // An empty poll reaches no sink, so recorders hold only keys really read.
  if (!k.empty())
    for (auto* s : sinks_) s->KeyRead(k);
  return k;
}

void Runtime::CursorWiped() {
  if (keys_) keys_->CursorWiped();
}

void Runtime::Idle() {
  if (keys_) keys_->Idle();
  // Even if the source's Idle returned, the run still stops here.
  throw Stop{Stop::kOutOfKeys};
}

std::string Runtime::Time() const {
  // A set clock wins; otherwise local wall time is formatted as HH:MM:SS.
  if (clock_) return clock_();
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[16];
  std::strftime(buf, sizeof buf, "%H:%M:%S", &tm);
  return buf;
}

uint64_t Mix64(uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

uint64_t SplitMix64(uint64_t& state) { return Mix64(state += 0x9E3779B97F4A7C15ULL); }

void Runtime::Randomize(int64_t seed) {
  // A forced seed replaces every seed the program asks for, so each Randomize restarts the same
  // stream.
  if (forcedSeed_) seed = *forcedSeed_;
  // The seed is mixed into the state, so seed s+1 does not continue the stream of seed s.
  rng_ = Mix64(static_cast<uint64_t>(seed) ^ 0x632BE59BD9B4E019ULL);
}

float Runtime::Rnd() {
  // The count rises before the check: with a limit of 3, the fourth draw throws carrying draws 4.
  if (++draws_ > drawLimit_ && drawLimit_ != 0) throw TooManyDraws{draws_};
  // 16 bits of resolution keep INT(RND*n+k) below n+k in single precision.
  const uint64_t z = SplitMix64(rng_);
  // The top 16 bits over 65536 give multiples of 1/65536 from 0 up to kLargestRnd.
  return static_cast<float>(z >> 48) / 65536.0f;
}

}  // namespace plat
