// Numbers, texts, arrays and faults as the drill programs use them.
#pragma once

#include <cstdint>
#include <source_location>
#include <string>
#include <vector>

namespace plat {

// Stable codes for the kinds of run-time fault.
enum FaultCode : int {
  kFaultIllegalCall = 5,
  kFaultOverflow = 6,
  kFaultSubscript = 9,
  kFaultDivisionByZero = 11,
};

// Thrown by a faulting operation; the program's start-up catches it in its error trap.
struct Fault {
  int code;
  int line;
  std::string file;
};

[[noreturn]] void RaiseFault(int code, std::source_location loc = std::source_location::current());

// ---- numbers (single precision) ----
float Int(float v);                                  // greatest integer not above
float Div(float a, float b, std::source_location loc = std::source_location::current());
float Pow(float a, float b, std::source_location loc = std::source_location::current());
float Atn(float v);
float Checked(float v, std::source_location loc = std::source_location::current());  // overflow check
// Number to text: leading blank for values >= 0, no leading zero below 1 (" .5", "-.5").
std::string Str(float v);
// Value of the leading number of a text (0 when there is none).
float Val(const std::string& s);

// ---- texts (UTF-8) ----
// A character is double-byte unless it is ASCII or half-width katakana (U+FF61-FF9F).
bool IsDoubleByte(const std::string& ch);
std::vector<std::string> Chars(const std::string& s);  // split into characters (one cut short alone)
// Character-counting forms.
int KLen(const std::string& s);
std::string KLeft(const std::string& s, int n);
std::string KRight(const std::string& s, int n);
std::string KMid(const std::string& s, int start, int n = -1);  // start from 1
int KInstr(const std::string& s, const std::string& sub);         // 0 when absent
// Byte-counting forms (1 byte single-byte, 2 double-byte).
int Len(const std::string& s);
std::string Left(const std::string& s, int n);
std::string Right(const std::string& s, int n);
std::string Mid(const std::string& s, int start, int n = -1);
int Instr(const std::string& s, const std::string& sub);
std::string Chr(int code);
int Asc(const std::string& s);

// ---- arrays: dimensioned once, indexed 0..bound, bounds checked ----
template <typename T>
class Array {
 public:
  void Dim(int bound, std::source_location loc = std::source_location::current()) {
    if (bound < 0 || !items_.empty()) RaiseFault(kFaultIllegalCall, loc);
    items_.assign(static_cast<size_t>(bound) + 1, T{});
  }
  T& operator()(float index, std::source_location loc = std::source_location::current()) {
    float r = Int(index + 0.5f);
    if (!(r >= 0) || r >= static_cast<float>(items_.size())) RaiseFault(kFaultSubscript, loc);
    return items_[static_cast<size_t>(r)];
  }
  int Bound() const { return static_cast<int>(items_.size()) - 1; }

 private:
  std::vector<T> items_;
};
using NumArray = Array<float>;
using TextArray = Array<std::string>;

// An array with two subscripts, G(i, j), checked the same way.
template <typename T>
class Array2 {
 public:
  void Dim(int bound1, int bound2, std::source_location loc = std::source_location::current()) {
    if (bound1 < 0 || bound2 < 0 || !items_.empty()) RaiseFault(kFaultIllegalCall, loc);
    n1_ = bound1 + 1, n2_ = bound2 + 1;
    items_.assign(static_cast<size_t>(n1_) * static_cast<size_t>(n2_), T{});
  }
  T& operator()(float i, float j, std::source_location loc = std::source_location::current()) {
    const float ri = Int(i + 0.5f), rj = Int(j + 0.5f);
    if (!(ri >= 0) || ri >= static_cast<float>(n1_) || !(rj >= 0) || rj >= static_cast<float>(n2_))
      RaiseFault(kFaultSubscript, loc);
    return items_[static_cast<size_t>(ri) * static_cast<size_t>(n2_) + static_cast<size_t>(rj)];
  }

 private:
  int n1_ = 0, n2_ = 0;
  std::vector<T> items_;
};
using NumArray2 = Array2<float>;

}  // namespace plat
