// Runs a program or a routine against the recorder with scripted keys and a fixed seed, and
// reads typeset text back from the recorded drawing calls.
#pragma once

#include <algorithm>
#include <compare>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/recorder.h"
#include "platform/runtime.h"
#include "platform/script_keys.h"

namespace testing_harness {

using plat::DrawOp;

struct Rig {
  plat::Runtime rt;
  plat::Recorder rec;
  plat::ScriptKeys keys;
  std::unique_ptr<plat::Canvas> canvas;

  explicit Rig(const std::string& tokens = "", long long seed = 1, bool withCanvas = false) {
    rt.AddSink(&rec);
    if (withCanvas) {
      canvas = std::make_unique<plat::Canvas>(1.0);
      rt.AddSink(canvas.get());
    }
    keys.Add(tokens);
    rt.SetKeys(&keys);
    rt.SetClock("12:00:00");
    rt.ForceSeed(seed);
  }

  // Runs body until it returns or asks for a key when none is left. True when it returned.
  template <typename F>
  bool Run(F&& body) {
    try {
      body();
      return true;
    } catch (const plat::Stop&) {
      return false;
    }
  }

  // Every drawing call, keys left out.
  std::vector<DrawOp> AllOps() const {
    std::vector<DrawOp> out;
    for (auto& e : rec.entries)
      if (!e.isKey) out.push_back(e.op);
    return out;
  }
  std::vector<DrawOp> Ops(DrawOp::Kind kind) const {
    std::vector<DrawOp> out;
    for (auto& e : rec.entries)
      if (!e.isKey && e.op.kind == kind) out.push_back(e.op);
    return out;
  }
  // Texts drawn on the page (not those typeset below it to measure).
  std::vector<DrawOp> VisibleTexts() const {
    std::vector<DrawOp> out;
    for (auto& op : Ops(DrawOp::kText))
      if (op.y1 < 720) out.push_back(op);
    return out;
  }
  // Every visible text concatenated in drawing order.
  std::string VisibleText() const {
    std::string s;
    for (auto& op : VisibleTexts()) s += op.text;
    return s;
  }
  // The drawing calls made after the n-th key read (0: before the first) up to the next one.
  std::vector<DrawOp> AfterKey(int n) const {
    std::vector<DrawOp> out;
    int read = 0;
    for (auto& e : rec.entries) {
      if (e.isKey) ++read;
      else if (read == n) out.push_back(e.op);
    }
    return out;
  }
  std::vector<std::string> Trace() const {
    std::vector<std::string> out;
    for (auto& e : rec.entries) out.push_back(plat::Recorder::Json(e));
    return out;
  }
};

inline std::string OutputPath(const std::string& name) { return std::string(TEST_OUTPUT_DIR) + "/" + name; }

// The first numbers the generator gives once start-up has seeded it from `seed`.
inline std::vector<float> FirstDraws(long long seed, int count) {
  plat::Runtime rt;
  rt.ForceSeed(seed);
  rt.Randomize(0);
  std::vector<float> out;
  for (int i = 0; i < count; ++i) out.push_back(rt.Rnd());
  return out;
}

// The texts drawn at y (a prompt line, drawn character by character) in drawing order.
inline std::string TextAt(const std::vector<DrawOp>& ops, float y) {
  std::string s;
  for (auto& op : ops)
    if (op.kind == DrawOp::kText && op.y1 == y) s += op.text;
  return s;
}

// The texts drawn on the page above the prompt band (y below 630) in drawing order.
inline std::string PageText(const std::vector<DrawOp>& ops) {
  std::string s;
  for (auto& op : ops)
    if (op.kind == DrawOp::kText && op.y1 < 630) s += op.text;
  return s;
}

// True for the main menu's panel: the box (22, 10)-(1342, 610) filled in colour 10.
inline bool IsMenuPanel(const DrawOp& op) {
  return op.kind == DrawOp::kBox && op.x1 == 22 && op.y1 == 10 && op.x2 == 1342 && op.y2 == 610 && op.fill == 10;
}

// Times the main-menu panel was drawn in a run.
inline int MenuPanels(const Rig& rig) {
  const std::vector<DrawOp> boxes = rig.Ops(DrawOp::kBox);
  return static_cast<int>(std::count_if(boxes.begin(), boxes.end(), IsMenuPanel));
}

// True for an erase: a box with these corners, border and fill in colour 15.
inline bool IsErase(const DrawOp& op, float x1, float y1, float x2, float y2) {
  return op.kind == DrawOp::kBox && op.x1 == x1 && op.y1 == y1 && op.x2 == x2 && op.y2 == y2 && op.colour == 15 &&
         op.fill == 15;
}

// Index of the last erase of the box (x1,y1)-(x2,y2); ops.size() when there is none.
inline size_t LastErase(const std::vector<DrawOp>& ops, float x1, float y1, float x2, float y2) {
  for (size_t i = ops.size(); i-- > 0;)
    if (IsErase(ops[i], x1, y1, x2, y2)) return i;
  return ops.size();
}

// ---- typeset text read back ----

// One glyph of a typeset text, at the pen position the typesetter stood at for it.
struct Glyph {
  float x, y;
  std::string ch;
  int colour;
  auto operator<=>(const Glyph&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Glyph& g) {
  return os << "(" << g.x << "," << g.y << " '" << g.ch << "' c" << g.colour << ")";
}

// Reads the drawing call `op` back as a glyph. Serif letters are drawn 4 right of and 22 above
// the pen, "=" 4 right of it, "×" and "÷" 4 left; "-" is a level stroke 19 long, 4 right of and
// 20 below the pen, and "+" that stroke 22 below with an upright 9 into it as the call after it
// (`next`, null when there is none). Gives the number of calls the glyph takes (2 for "+"), 0
// when `op` draws none.
inline int ReadGlyph(const DrawOp& op, const DrawOp* next, Glyph& g) {
  if (op.kind == DrawOp::kText) {
    float dx = 0, dy = 0;
    if (op.font.italic) dx = 4, dy = 22;
    else if (op.text == "=") dx = 4;
    else if (op.text == "×" || op.text == "÷") dx = -4;
    g = {op.x1 - dx, op.y1 + dy, op.text, op.colour};
    return 1;
  }
  if (op.kind != DrawOp::kLine || op.y1 != op.y2 || op.x2 - op.x1 != 19) return 0;
  const bool plus = next && next->kind == DrawOp::kLine && next->x1 == op.x1 + 9 && next->x2 == op.x1 + 9;
  g = {op.x1 - 4, op.y1 - (plus ? 22.f : 20.f), plus ? "+" : "-", op.colour};
  return plus ? 2 : 1;
}

// The glyphs of the calls ops[from, to), sorted by place.
inline std::vector<Glyph> Decode(const std::vector<DrawOp>& ops, size_t from, size_t to) {
  std::vector<Glyph> out;
  for (size_t i = from; i < to;) {
    Glyph g;
    const int calls = ReadGlyph(ops[i], i + 1 < to ? &ops[i + 1] : nullptr, g);
    if (calls == 0) {
      ++i;
      continue;
    }
    out.push_back(g);
    i += static_cast<size_t>(calls);
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace testing_harness
