#include "platform/recorder.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace plat {

// The shortest decimal that reads back as the same number, whatever the locale. JSON has no
// NaN or infinity: those are written as the strings "nan", "inf" and "-inf".
static std::string Num(float v) {
  if (v == 0) return "0";  // never "-0"
  if (std::isnan(v)) return "\"nan\"";
  if (std::isinf(v)) return v > 0 ? "\"inf\"" : "\"-inf\"";
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

// The bytes from s[i] that make one UTF-8 sequence (whole), or the longest start of one cut
// short; a byte that starts none is 1 byte, not whole.
static size_t Utf8Sequence(const std::string& s, size_t i, bool& whole) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  size_t need = 0;
  unsigned char lo = 0x80, hi = 0xBF;  // the second byte's range: no overlong forms, surrogates or past U+10FFFF
  if (c >= 0xC2 && c <= 0xDF) {
    need = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    need = 3, lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;
  } else if (c >= 0xF0 && c <= 0xF4) {
    need = 4, lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;
  }
  size_t n = 1;
  while (n < need && i + n < s.size()) {
    const unsigned char b = static_cast<unsigned char>(s[i + n]);
    if (b < (n == 1 ? lo : 0x80) || b > (n == 1 ? hi : 0xBF)) break;
    ++n;
  }
  whole = need > 0 && n == need;
  return n;
}

// JSON text is UTF-8: each maximal ill-formed subsequence is written as one U+FFFD.
static std::string Quote(const std::string& s) {
  std::string r = "\"";
  for (size_t i = 0; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 0x80) {
      bool whole = false;
      const size_t n = Utf8Sequence(s, i, whole);
      if (whole) r.append(s, i, n);
      else r += "\xEF\xBF\xBD";
      i += n - 1;
    } else if (c == '"' || c == '\\') {
      r += '\\';
      r += static_cast<char>(c);
    } else if (c < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      r += buf;
    } else {
      r += static_cast<char>(c);
    }
  }
  return r + "\"";
}

std::string Recorder::Json(const Entry& e) {
  if (e.isKey) return "{\"op\":\"key\",\"k\":" + Quote(e.key) + "}";
  const DrawOp& o = e.op;
  auto fill = [&] { return o.fill ? std::to_string(*o.fill) : std::string("null"); };
  switch (o.kind) {
    case DrawOp::kText:
      return "{\"op\":\"text\",\"x\":" + Num(o.x1) + ",\"y\":" + Num(o.y1) + ",\"s\":" + Quote(o.text) +
             ",\"c\":" + std::to_string(o.colour) + ",\"face\":" + Quote(o.font.face) +
             ",\"size\":" + Num(o.font.size) + ",\"bold\":" + (o.font.bold ? "true" : "false") +
             ",\"italic\":" + (o.font.italic ? "true" : "false") + ",\"mx\":" + Num(o.mx) +
             ",\"my\":" + Num(o.my) + "}";
    case DrawOp::kLine:
      return "{\"op\":\"line\",\"x1\":" + Num(o.x1) + ",\"y1\":" + Num(o.y1) + ",\"x2\":" + Num(o.x2) +
             ",\"y2\":" + Num(o.y2) + ",\"c\":" + std::to_string(o.colour) + ",\"w\":" + Num(o.width) + "}";
    case DrawOp::kBox:
      return "{\"op\":\"box\",\"x1\":" + Num(o.x1) + ",\"y1\":" + Num(o.y1) + ",\"x2\":" + Num(o.x2) +
             ",\"y2\":" + Num(o.y2) + ",\"c\":" + std::to_string(o.colour) + ",\"fill\":" + fill() +
             ",\"w\":" + Num(o.width) + "}";
    case DrawOp::kDisc:
      return "{\"op\":\"disc\",\"x\":" + Num(o.x1) + ",\"y\":" + Num(o.y1) + ",\"r\":" + Num(o.r) +
             ",\"c\":" + std::to_string(o.colour) + "}";
    case DrawOp::kPoly: {
      std::string pts = "[";
      for (size_t i = 0; i < o.pts.size(); ++i)
        pts += (i ? ",[" : "[") + Num(o.pts[i].first) + "," + Num(o.pts[i].second) + "]";
      pts += "]";
      return "{\"op\":\"poly\",\"pts\":" + pts + ",\"c\":" + std::to_string(o.colour) + ",\"fill\":" + fill() +
             ",\"w\":" + Num(o.width) + "}";
    }
    case DrawOp::kCls:
      return "{\"op\":\"cls\"}";
  }
  return "{}";
}

void Recorder::WriteJsonLines(std::ostream& out) const {
  for (const auto& e : entries) out << Json(e) << '\n';
}

}  // namespace plat
