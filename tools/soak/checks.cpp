/*
 * Checks each draw call from a program as it happens: numbers that are not finite, visible ink
 * beyond the page, and "-0" in drawn or typeset texts. Every finding is counted, and the first few
 * of each kind are kept as examples. Draw also counts the calls since the last key read and throws
 * once one key's calls pass the limit. Extents are estimated from the call alone: text width from
 * its characters and font size, shapes from their coordinates.
 */
#include "tools/soak/checks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/basic.h"
#include "platform/canvas.h"
#include "platform/palette.h"

namespace soak {

using plat::DrawOp;

namespace {

constexpr float kSlack = 0.5f;  // half a page unit of rounding
// The typesetter measures a text by drawing it from (0, 1800); its glyphs stay within this band.
constexpr float kMeasureTop = 1700, kMeasureBottom = 1900;
constexpr size_t kExamplesPerKind = 5;

bool IsDigitChar(const std::string& ch) {
  if (ch.size() == 1) return ch[0] >= '0' && ch[0] <= '9';
  // Full-width digits are three bytes each in UTF-8 and lie next to one another, so comparing
  // bytes finds them.
  return ch >= "０" && ch <= "９" && ch.size() == 3;
}

std::string Num(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

struct Extent {
  float x1, y1, x2, y2;
};

Extent TextExtent(const DrawOp& op) {
  float width = 0;
  for (const std::string& ch : plat::Chars(op.text))
    width += plat::IsDoubleByte(ch) ? op.font.size * op.mx : op.font.size * op.mx / 2;
  // Serif letters sit on a baseline below their cell (see the canvas' glyph placement).
  const float depth = plat::FontFamilyFor(op.font.face) == "IPAGothic" ? 1.0f : 8.0f / 7.0f;
  return {op.x1, op.y1, op.x1 + width, op.y1 + depth * op.font.size * op.my};
}

bool Blank(const std::string& text) {
  for (const std::string& ch : plat::Chars(text))
    if (ch != " " && ch != "　") return false;
  return true;
}

bool Visible(const DrawOp& op) {
  const int bg = plat::kBackground;
  switch (op.kind) {
    case DrawOp::kText:
      // A text of only ASCII or full-width blanks leaves no ink, and anything in the background
      // colour draws nothing that can be seen.
      return op.colour != bg && !Blank(op.text);
    case DrawOp::kLine:
    case DrawOp::kDisc:
      return op.colour != bg;
    case DrawOp::kBox:
    case DrawOp::kPoly:
      // A box or polygon is visible through its outline or through a fill that is not in the
      // background colour.
      return op.colour != bg || (op.fill && *op.fill != bg);
    case DrawOp::kCls:
      return false;
  }
  return false;
}

Extent ExtentOf(const DrawOp& op) {
  switch (op.kind) {
    case DrawOp::kText:
      return TextExtent(op);
    case DrawOp::kLine:
    case DrawOp::kBox:
      return {std::min(op.x1, op.x2), std::min(op.y1, op.y2), std::max(op.x1, op.x2), std::max(op.y1, op.y2)};
    case DrawOp::kDisc:
      return {op.x1 - op.r, op.y1 - op.r, op.x1 + op.r, op.y1 + op.r};
    case DrawOp::kPoly: {
      Extent e{1e30f, 1e30f, -1e30f, -1e30f};
      for (auto& [x, y] : op.pts) {
        e.x1 = std::min(e.x1, x), e.y1 = std::min(e.y1, y);
        e.x2 = std::max(e.x2, x), e.y2 = std::max(e.y2, y);
      }
      return e;
    }
    case DrawOp::kCls:
      break;
  }
  return {0, 0, 0, 0};
}

}  // namespace

bool HasMinusZero(const std::string& text) {
  const std::vector<std::string> chars = plat::Chars(text);
  bool inFraction = false;  // between the "ﾀ" that opens a built-up fraction and the one that closes it
  bool afterNumber = false;  // the character before ends a number: a "-" after it subtracts
  for (size_t i = 0; i < chars.size(); ++i) {
    const std::string& ch = chars[i];
    if (ch == "ﾀ") {
      // The opening ﾀ sets afterNumber to false and the closing one sets it to true, so a minus
      // right after a closed fraction subtracts.
      afterNumber = inFraction;  // a fraction that closes is a number
      inFraction = !inFraction;
      continue;
    }
    const bool minus = ch == "-" || ch == "－";
    // A minus is flagged only when nothing that ends a number comes before it and a lone 0
    // follows: "x=-0" is found, but "3-0", "-0.5" and "-05" are not.
    if (minus && !afterNumber && i + 1 < chars.size() && (chars[i + 1] == "0" || chars[i + 1] == "０")) {
      const bool more = i + 2 < chars.size() &&
                        (IsDigitChar(chars[i + 2]) || chars[i + 2] == "." || chars[i + 2] == "．");
      if (!more) return true;
    }
    afterNumber = IsDigitChar(ch) || ch == ")" || ch == "）" || ch == "." || ch == "．";
  }
  return false;
}

bool AllFinite(const DrawOp& op) {
  for (float v : {op.x1, op.y1, op.x2, op.y2, op.r, op.mx, op.my, op.width, op.font.size})
    if (!std::isfinite(v)) return false;
  for (auto& [x, y] : op.pts)
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
  return true;
}

std::string OffPage(const DrawOp& op) {
  if (!Visible(op)) return "";
  const Extent e = ExtentOf(op);
  // A call lying wholly inside the measuring band is skipped whatever its x, because the
  // typesetter draws there only to measure.
  if (e.y1 >= kMeasureTop && e.y2 <= kMeasureBottom) return "";  // measured below the page
  std::string out;
  auto note = [&](bool off, const char* side) {
    if (!off) return;
    if (!out.empty()) out += ",";
    out += side;
  };
  note(e.x1 < -kSlack, "left");
  note(e.x2 > plat::kPageWidth + kSlack, "right");
  note(e.y1 < -kSlack, "top");
  note(e.y2 > plat::kPageHeight + kSlack, "bottom");
  return out;
}

std::string Describe(const DrawOp& op) {
  const std::string c = " colour " + std::to_string(op.colour);
  switch (op.kind) {
    case DrawOp::kText:
      return "text \"" + op.text + "\" at (" + Num(op.x1) + "," + Num(op.y1) + ") size " + Num(op.font.size) + " x" +
             Num(op.mx) + "/" + Num(op.my) + c;
    case DrawOp::kLine:
      return "line (" + Num(op.x1) + "," + Num(op.y1) + ")-(" + Num(op.x2) + "," + Num(op.y2) + ")" + c;
    case DrawOp::kBox:
      return "box (" + Num(op.x1) + "," + Num(op.y1) + ")-(" + Num(op.x2) + "," + Num(op.y2) + ")" + c +
             (op.fill ? " fill " + std::to_string(*op.fill) : std::string());
    case DrawOp::kDisc:
      return "disc (" + Num(op.x1) + "," + Num(op.y1) + ") r " + Num(op.r) + c;
    case DrawOp::kPoly: {
      std::string s = "polygon";
      for (auto& [x, y] : op.pts) s += " (" + Num(x) + "," + Num(y) + ")";
      return s + c;
    }
    case DrawOp::kCls:
      return "clear";
  }
  return "?";
}

const char* PageCheck::KindName(Kind k) {
  switch (k) {
    case kNotFinite:
      return "coordinate not finite";
    case kOffPage:
      return "off the page";
    case kMinusZero:
      return "\"-0\" drawn";
  }
  return "?";
}

void PageCheck::Find(Kind kind, const std::string& what) {
  ++findings_;
  // Every finding is counted, but only the first five of each kind keep a full text, with the
  // context from where() when it is set.
  if (++counts_[kind] <= kExamplesPerKind)
    examples_.push_back(std::string(KindName(kind)) + ": " + what + (where ? " [" + where() + "]" : ""));
}

uint64_t PageCheck::Count(Kind k) const {
  auto it = counts_.find(k);
  return it == counts_.end() ? 0 : it->second;
}

void PageCheck::Draw(const DrawOp& op) {
  ++calls_;
  // callsSinceKey_ resets at each key read, so this limits the drawing between two keys rather
  // than over the whole run; a limit of 0 turns it off.
  if (++callsSinceKey_ > callsPerKeyLimit && callsPerKeyLimit != 0) throw TooManyCalls{callsSinceKey_};
  if (!AllFinite(op)) {
    Find(kNotFinite, Describe(op));
    // A call that is not finite is reported once and gets no position or "-0" check.
    return;
  }
  if (std::string side = OffPage(op); !side.empty()) Find(kOffPage, Describe(op) + " (" + side + ")");
  // Only texts in a drawing colour above the page's bottom are checked, which leaves out the
  // measuring band below the page.
  if (op.kind == DrawOp::kText && op.colour != plat::kBackground && op.y1 < plat::kPageHeight &&
      HasMinusZero(op.text))
    Find(kMinusZero, Describe(op));
}

void PageCheck::Typeset(const std::string& text, float x, float y, int colour) {
  // The typesetter draws glyph by glyph, so a "-" and a "0" arrive in separate Draw calls;
  // checking the whole piece here catches them together.
  if (colour != plat::kBackground && y < plat::kPageHeight && HasMinusZero(text))
    Find(kMinusZero, "\"" + text + "\" typeset at (" + Num(x) + "," + Num(y) + ")");
}

}  // namespace soak
