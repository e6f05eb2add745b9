// One drawing call of the runtime, as the canvas, the recorder and the window see it.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plat {

struct FontState {
  std::string face = "ｺﾞｼｯｸ";
  float size = 16;
  bool bold = false;
  bool italic = false;
};

struct DrawOp {
  enum Kind { kText, kLine, kBox, kDisc, kPoly, kCls } kind = kLine;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // text/disc: (x1, y1)
  float r = 0;                           // disc radius
  float mx = 1, my = 1;                  // text magnification
  int colour = 0;
  std::optional<int> fill;               // box/poly
  float width = 1;                       // pen width for line/box/poly
  std::string text;
  FontState font;
  std::vector<std::pair<float, float>> pts;
};

// Receives every drawing call.
class DrawSink {
 public:
  virtual ~DrawSink() = default;
  virtual void Draw(const DrawOp& op) = 0;
  virtual void KeyRead(const std::string& /*key*/) {}
};

}  // namespace plat
