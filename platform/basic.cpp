/*
 * Implements the number and text built-ins declared in basic.h. Div, Pow and Checked take the
 * caller's source location as a defaulted argument and pass it to RaiseFault, so a Fault names the
 * program line that failed. Texts are UTF-8: Chars splits them into characters, and the
 * byte-counting forms count each double-byte character as two. Those forms map byte positions back
 * onto whole characters.
 */
#include "platform/basic.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace plat {

void RaiseFault(int code, std::source_location loc) {
  throw Fault{code, static_cast<int>(loc.line()), loc.file_name()};
}

// Floors rather than truncates, so Int(-2.5) is -3.
float Int(float v) { return std::floor(v); }

float Checked(float v, std::source_location loc) {
  // isfinite rejects both infinities and NaN.
  if (!std::isfinite(v)) RaiseFault(kFaultOverflow, loc);
  return v;
}

float Div(float a, float b, std::source_location loc) {
  if (b == 0) RaiseFault(kFaultDivisionByZero, loc);
  return Checked(a / b, loc);
}

float Pow(float a, float b, std::source_location loc) {
  // Zero to a negative power would divide by zero. A negative base with a fractional exponent has
  // no real result, so Pow(-8, 0.5) faults.
  if (a == 0 && b < 0) RaiseFault(kFaultDivisionByZero, loc);
  if (a < 0 && b != std::floor(b)) RaiseFault(kFaultIllegalCall, loc);
  return Checked(std::pow(a, b), loc);
}

float Atn(float v) { return std::atan(v); }

// Formats through std::to_chars, which ignores the locale: the point is always ".".
static std::string Format(double v, std::chars_format fmt, int precision) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v, fmt, precision);
  return std::string(buf, res.ptr);
}

std::string Str(float v) {
  if (v == 0) return " 0";  // also a negative zero
  const double mag = std::fabs(static_cast<double>(v));
  const char* sign = v < 0 ? "-" : " ";
  // 123456789 becomes "1.234568e+08", split into mantissa "1.234568" and exponent "E+08", giving "
  // 1.234568E+08". 1e8 strips to " 1E+08".
  if (mag >= 1e7 || mag < 1e-7) {
    // 1.234568E+08: drop trailing zeros of the mantissa
    std::string s = Format(mag, std::chars_format::scientific, 6);
    auto e = s.find('e');
    std::string mant = s.substr(0, e), ex = "E" + s.substr(e + 1);
    while (!mant.empty() && mant.back() == '0') mant.pop_back();
    if (!mant.empty() && mant.back() == '.') mant.pop_back();
    return sign + mant + ex;
  }
  std::string s = Format(mag, std::chars_format::general, 7);
  // General form switches to an exponent for values below 1e-4. For example, 0.00005 is redone in
  // fixed form as "0.000050000" and trimmed to "0.00005".
  if (s.find('e') != std::string::npos) {  // exponent form chosen for small values
    s = Format(mag, std::chars_format::fixed, 9);
    while (s.back() == '0') s.pop_back();
  }
  // "0.5" becomes ".5", so Str(0.5) is " .5".
  if (s.size() > 1 && s[0] == '0' && s[1] == '.') s.erase(0, 1);
  return sign + s;
}

static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Only a leading number is read. Blanks and tabs are skipped, an optional sign and digits with at
// most one point are taken, and any text after that is ignored.
float Val(const std::string& s) {
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  size_t start = i;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  }
  // A text with no digits, such as "-." or "abc", is 0.
  if (digits == 0) return 0;
  size_t end = i;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    size_t k = j;
    while (k < s.size() && IsDigit(s[k])) ++k;
    // An exponent marker counts only when digits follow it. "1.5E" reads as 1.5, and "2D3" reads
    // as 2000.
    if (k > j) end = k;
  }
  // Parse by hand so that the locale's decimal point never matters.
  double mant = 0, scale = 1;
  bool neg = false, frac = false;
  int exp = 0;
  for (size_t p = start; p < end; ++p) {
    char c = s[p];
    if (c == '-') neg = true;
    else if (c == '.') frac = true;
    else if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
      // atoi reads the exponent's own sign and digits.
      exp = std::atoi(s.substr(p + 1, end - p - 1).c_str());
      break;
    } else if (c != '+') {
      if (frac) scale /= 10, mant += (c - '0') * scale;
      else mant = mant * 10 + (c - '0');
    }
  }
  double r = mant * std::pow(10.0, exp);
  if (neg) r = -r;
  float f = static_cast<float>(r);
  // A value out of float range reads as 0 rather than infinity, so "1E40" is 0.
  return std::isfinite(f) ? f : 0.0f;
}

// The sequence length comes from the lead byte alone. A stray continuation byte or an invalid lead
// byte counts as one.
static size_t CharLen(unsigned char c) {
  if (c < 0x80) return 1;
  if ((c >> 5) == 6) return 2;
  if ((c >> 4) == 14) return 3;
  if ((c >> 3) == 30) return 4;
  return 1;
}

std::vector<std::string> Chars(const std::string& s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    // A character cut short ends where its continuation bytes do.
    const size_t len = CharLen(static_cast<unsigned char>(s[i]));
    size_t n = 1;
    while (n < len && i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
    out.push_back(s.substr(i, n));
    i += n;
  }
  return out;
}

// Masks the lead byte by the length actually present, then appends six bits from each continuation
// byte.
static char32_t CodePoint(const std::string& ch) {
  if (ch.empty()) return 0;
  auto c0 = static_cast<unsigned char>(ch[0]);
  if (c0 < 0x80) return c0;
  char32_t cp = 0;
  size_t n = ch.size();
  if (n == 2) cp = c0 & 0x1F;
  else if (n == 3) cp = c0 & 0x0F;
  else cp = c0 & 0x07;
  for (size_t i = 1; i < n; ++i) cp = (cp << 6) | (static_cast<unsigned char>(ch[i]) & 0x3F);
  return cp;
}

bool IsDoubleByte(const std::string& ch) {
  char32_t cp = CodePoint(ch);
  return !(cp < 0x80 || (cp >= 0xFF61 && cp <= 0xFF9F));
}

static std::string Join(const std::vector<std::string>& cs, size_t from, size_t to) {
  std::string r;
  for (size_t i = from; i < to && i < cs.size(); ++i) r += cs[i];
  return r;
}

int KLen(const std::string& s) { return static_cast<int>(Chars(s).size()); }

std::string KLeft(const std::string& s, int n) {
  if (n <= 0) return "";
  return Join(Chars(s), 0, static_cast<size_t>(n));
}

std::string KRight(const std::string& s, int n) {
  auto cs = Chars(s);
  if (n <= 0) return "";
  size_t k = std::min(cs.size(), static_cast<size_t>(n));
  return Join(cs, cs.size() - k, cs.size());
}

std::string KMid(const std::string& s, int start, int n) {
  auto cs = Chars(s);
  if (start < 1) start = 1;
  size_t from = static_cast<size_t>(start - 1);
  if (from >= cs.size()) return "";
  // A negative n runs to the end of the text.
  size_t to = n < 0 ? cs.size() : std::min(cs.size(), from + static_cast<size_t>(n));
  return Join(cs, from, to);
}

int KInstr(const std::string& s, const std::string& sub) {
  auto cs = Chars(s);
  auto ss = Chars(sub);
  // An empty search text is found at 1, unless s is empty too.
  if (ss.empty()) return cs.empty() ? 0 : 1;
  for (size_t i = 0; i + ss.size() <= cs.size(); ++i) {
    bool ok = true;
    for (size_t j = 0; j < ss.size() && ok; ++j) ok = cs[i + j] == ss[j];
    if (ok) return static_cast<int>(i) + 1;
  }
  return 0;
}

static int Bytes(const std::string& ch) { return IsDoubleByte(ch) ? 2 : 1; }

int Len(const std::string& s) {
  int n = 0;
  for (auto& c : Chars(s)) n += Bytes(c);
  return n;
}

// Byte positions map onto whole characters: a character is taken when its first byte
// falls in the range.
std::string Mid(const std::string& s, int start, int n) {
  if (start < 1) start = 1;
  std::string r;
  int pos = 1;
  for (auto& c : Chars(s)) {
    int b = Bytes(c);
    if (pos >= start && (n < 0 || pos < start + n)) r += c;
    pos += b;
  }
  return r;
}

std::string Left(const std::string& s, int n) { return n <= 0 ? "" : Mid(s, 1, n); }

std::string Right(const std::string& s, int n) {
  int len = Len(s);
  if (n <= 0) return "";
  if (n >= len) return s;
  return Mid(s, len - n + 1);
}

int Instr(const std::string& s, const std::string& sub) {
  int k = KInstr(s, sub);
  if (k == 0) return 0;
  // Converts a character position to a byte position. Finding "a" in "あa" gives character 2, and
  // Len("あ") + 1 is 3.
  return Len(KLeft(s, k - 1)) + 1;
}

std::string Chr(int code) {
  char32_t cp = static_cast<char32_t>(code);
  std::string r;
  if (cp < 0x80) {
    r += static_cast<char>(cp);
  } else if (cp < 0x800) {
    r += static_cast<char>(0xC0 | (cp >> 6));
    r += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    r += static_cast<char>(0xE0 | (cp >> 12));
    r += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    r += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return r;
}

int Asc(const std::string& s) {
  // Asc of an empty text faults. Otherwise it returns the code point of the first character.
  if (s.empty()) RaiseFault(kFaultIllegalCall);
  return static_cast<int>(CodePoint(Chars(s)[0]));
}

}  // namespace plat
