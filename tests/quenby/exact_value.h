// Reads a typeset line back into an exact value, so that each line of a worked answer can be
// checked against the question: fractions in lowest terms, linear forms in letters.
#pragma once

#include <cstdint>
#include <map>
#include <numeric>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/basic.h"

namespace exact {

// A fraction in lowest terms with a positive denominator. Arithmetic that leaves 64 bits throws.
struct Q {
  int64_t n = 0, d = 1;
  Q() = default;
  Q(int64_t num, int64_t den = 1) : n(num), d(den) {
    if (d < 0) n = -n, d = -d;
    const int64_t g = std::gcd(n < 0 ? -n : n, d);
    if (g > 1) n /= g, d /= g;
  }
  double Value() const { return static_cast<double>(n) / static_cast<double>(d); }
  friend Q operator+(Q a, Q b) {
    int64_t ad, bn, num, den;
    if (__builtin_mul_overflow(a.n, b.d, &ad) || __builtin_mul_overflow(b.n, a.d, &bn) ||
        __builtin_add_overflow(ad, bn, &num) || __builtin_mul_overflow(a.d, b.d, &den))
      throw std::overflow_error("fraction out of range");
    return Q(num, den);
  }
  friend Q operator-(Q a) { return Q(-a.n, a.d); }
  friend Q operator*(Q a, Q b) {
    int64_t num, den;
    if (__builtin_mul_overflow(a.n, b.n, &num) || __builtin_mul_overflow(a.d, b.d, &den))
      throw std::overflow_error("fraction out of range");
    return Q(num, den);
  }
  friend bool operator==(Q a, Q b) { return a.n == b.n && a.d == b.d; }
};

// A linear form: the coefficient of each letter, '1' for the constant. `ok` is false once the
// text it was read from did not parse or left the linear forms (a product of two letters, a
// division by a letter or by 0).
struct Lin {
  std::map<char, Q> c;
  bool ok = true;
  bool Constant() const {
    for (auto& [k, v] : c)
      if (k != '1' && v.n != 0) return false;
    return true;
  }
  Q Const() const {
    auto it = c.find('1');
    return it == c.end() ? Q() : it->second;
  }
  friend bool operator==(const Lin& a, const Lin& b) {
    if (!a.ok || !b.ok) return false;
    auto at = [](const Lin& v, char k) {
      auto it = v.c.find(k);
      return it == v.c.end() ? Q() : it->second;
    };
    for (const Lin* v : {&a, &b})
      for (auto& [k, q] : v->c)
        if (!(at(a, k) == at(b, k))) return false;
    return true;
  }
};

// Shown in test failures as "1+2/3x-1/6y", or "not ok".
inline void PrintTo(const Lin& v, std::ostream* os) {
  if (!v.ok) {
    *os << "not ok";
    return;
  }
  bool first = true;
  for (auto& [k, q] : v.c) {
    if (q.n == 0) continue;
    *os << (q.n > 0 && !first ? "+" : "") << q.n;
    if (q.d != 1) *os << "/" << q.d;
    if (k != '1') *os << k;
    first = false;
  }
  if (first) *os << "0";
}

inline Lin Scale(Lin v, Q k) {
  for (auto& [key, q] : v.c) q = q * k;
  return v;
}
inline Lin Add(Lin a, const Lin& b) {
  for (auto& [k, q] : b.c) a.c[k] = a.c[k] + q;
  a.ok = a.ok && b.ok;
  return a;
}

// How a text writes products, quotients, fractions and powers.
struct Notation {
  std::string times, divide;
  std::string open, close;  // a fraction: open, numerator, "/", denominator, close
  bool powers;              // "^" and a digit
};
// A line read back from the page: "×", "÷", "[num/den]", no powers.
inline const Notation kPage{"×", "÷", "[", "]", false};
// Formula markup: "*", "/", "ﾀnum/denﾀ", "^".
inline const Notation kMarkup{"*", "/", "ﾀ", "ﾀ", true};

// Reads a text in a notation: whole numbers; letters; "+" and "-", also as signs; products and
// quotients; factors side by side, which bind tighter than both (15a÷10a is 15a over 10a);
// brackets; fractions; powers. Letters in `values` stand for their number, those in `unknowns`
// stay letters; anything else leaves the form not ok.
class Reader {
 public:
  Reader(const std::string& text, const Notation& notation, std::map<char, Q> values, std::string unknowns)
      : s_(plat::Chars(text)), n_(notation), values_(std::move(values)), unknowns_(std::move(unknowns)) {}
  Lin Read() {
    Lin v = Expr();
    if (pos_ != s_.size()) v.ok = false;
    return v;
  }

 private:
  std::string Peek() const { return pos_ < s_.size() ? s_[pos_] : ""; }
  bool At(const std::string& c) const { return Peek() == c; }
  static bool Digit(const std::string& c) { return c.size() == 1 && c[0] >= '0' && c[0] <= '9'; }
  bool Letter(const std::string& c) const {
    return c.size() == 1 && (values_.count(c[0]) || unknowns_.find(c[0]) != std::string::npos);
  }
  // A fraction opens here; inside one, its closing mark opens none.
  bool AtFraction() const { return At(n_.open) && closer_ != n_.open; }
  bool StartsFactor() const { return Digit(Peek()) || Letter(Peek()) || At("(") || AtFraction(); }
  static Lin Fail(Lin v) {
    v.ok = false;
    return v;
  }
  static Lin Number(Q q) {
    Lin v;
    v.c['1'] = q;
    return v;
  }
  static Lin Mul(const Lin& a, const Lin& b) {
    Lin v = a.Constant() ? Scale(b, a.Const()) : b.Constant() ? Scale(a, b.Const()) : Fail(a);
    v.ok = v.ok && a.ok && b.ok;
    return v;
  }
  static Lin Div(Lin a, const Lin& b) {
    if (!b.Constant() || b.Const().n == 0) return Fail(a);
    a = Scale(a, Q(b.Const().d, b.Const().n));
    a.ok = a.ok && b.ok;
    return a;
  }

  // sum := term { ("+" | "-") term }
  Lin Expr() {
    Lin v = Term();
    while (At("+") || At("-")) {
      const bool minus = At("-");
      ++pos_;
      const Lin t = Term();
      v = Add(v, minus ? Scale(t, Q(-1)) : t);
    }
    return v;
  }
  // term := monomial { (times | divide) monomial }; inside a fraction "/" is its bar
  Lin Term() {
    Lin v = Monomial();
    for (;;) {
      if (At(n_.times)) {
        ++pos_;
        v = Mul(v, Monomial());
      } else if (At(n_.divide) && (closer_.empty() || n_.divide != "/")) {
        ++pos_;
        v = Div(v, Monomial());
      } else {
        return v;
      }
    }
  }
  // monomial := ("+" | "-") monomial | power { power }
  Lin Monomial() {
    if (At("+") || At("-")) {
      const bool minus = At("-");
      ++pos_;
      const Lin m = Monomial();
      return minus ? Scale(m, Q(-1)) : m;
    }
    Lin v = Power();
    while (StartsFactor()) v = Mul(v, Power());
    return v;
  }
  // power := factor [ "^" digit ]
  Lin Power() {
    const Lin base = Factor();
    if (!n_.powers || !At("^")) return base;
    ++pos_;
    if (!Digit(Peek())) return Fail(base);
    const int e = Peek()[0] - '0';
    ++pos_;
    Lin v = Number(Q(1));
    for (int i = 0; i < e; ++i) v = Mul(v, base);
    return v;
  }
  // factor := number | letter | "(" sum ")" | open sum "/" sum close
  Lin Factor() {
    const std::string c = Peek();
    if (Digit(c)) {
      int64_t n = 0;
      for (; Digit(Peek()); ++pos_)
        if (__builtin_mul_overflow(n, 10, &n) || __builtin_add_overflow(n, Peek()[0] - '0', &n))
          throw std::overflow_error("number out of range");
      return Number(Q(n));
    }
    if (Letter(c)) {
      ++pos_;
      auto it = values_.find(c[0]);
      if (it != values_.end()) return Number(it->second);
      Lin v;
      v.c[c[0]] = Q(1);
      return v;
    }
    if (c == "(") {
      ++pos_;
      const Lin v = Expr();
      return Close(")") ? v : Fail(v);
    }
    if (AtFraction()) {
      const std::string outer = closer_;
      closer_ = n_.close;
      ++pos_;
      const Lin num = Expr();
      const bool bar = Close("/");
      const Lin den = Expr();
      const bool closed = Close(n_.close);
      closer_ = outer;
      const Lin v = Div(num, den);
      return bar && closed ? v : Fail(v);
    }
    if (pos_ < s_.size()) ++pos_;
    return Fail(Lin());
  }
  // Steps past `mark` if it is next.
  bool Close(const std::string& mark) {
    if (!At(mark)) return false;
    ++pos_;
    return true;
  }

  std::vector<std::string> s_;
  Notation n_;
  std::map<char, Q> values_;
  std::string unknowns_;
  std::string closer_;  // the mark that closes the fraction being read
  size_t pos_ = 0;
};

// A line read back from the page as a linear form in the letters x, y, a and b; a leading "="
// is passed over.
inline Lin Eval(const std::string& text) {
  return Reader(text.starts_with("=") ? text.substr(1) : text, kPage, {}, "xyab").Read();
}

// The value of a markup text with each letter standing for a whole number; throws when the text
// does not read as a number.
class Evaluator {
 public:
  explicit Evaluator(const std::map<char, double>& letters) {
    for (auto [letter, value] : letters) {
      if (value != static_cast<double>(static_cast<int64_t>(value)))
        throw std::invalid_argument(std::string("not a whole number: ") + letter);
      values_[letter] = Q(static_cast<int64_t>(value));
    }
  }
  double operator()(const std::string& text) const {
    const Lin v = Reader(text, kMarkup, values_, "").Read();
    if (!v.ok || !v.Constant()) throw std::runtime_error("cannot read: " + text);
    return v.Const().Value();
  }

 private:
  std::map<char, Q> values_;
};

}  // namespace exact
