// Chapter 4's worked pages as data. A page is a list of rows, each one piece of an example in
// the order it is drawn: a typeset text, a dotted arc, an erase box, a fraction line revealed
// part by part, or a step the type works out itself (a cancellation). A row with `key` waits
// for a key first.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "programs/quenby/quenby.h"

namespace quenby::ch4 {

// What a coordinate is measured from: the page (Abs), a layout anchor, or the corner U(31),
// V(31) of the example area. (XI2, YI1) is where the last text ended: every text row copies
// X into XI2 and Y into YI1.
enum class From { Abs, XI1, YI1, XI2, XI3, YI3, U31, V31 };

struct At {
  From from;
  float d;
};

constexpr At Abs(float d) { return {From::Abs, d}; }
constexpr At Xi1(float d = 0) { return {From::XI1, d}; }
constexpr At Yi1(float d = 0) { return {From::YI1, d}; }
constexpr At Xi3(float d = 0) { return {From::XI3, d}; }
constexpr At Yi3(float d = 0) { return {From::YI3, d}; }
constexpr At U31(float d = 0) { return {From::U31, d}; }
constexpr At V31(float d = 0) { return {From::V31, d}; }
// A text that goes on where the last one ended.
constexpr At kOnX = {From::XI2, 0};
constexpr At kOnY = {From::YI1, 0};

// The anchor a text notes: an arc point X(k) = its start + dx with Y(k) = its line; U(k), V(k)
// = its start, or the top-left of the denominator of the last fraction in it; or, for a piece
// of a result line, XI3, YI3 = where it ended.
struct Note {
  enum Kind { None, ArcPoint, Start, Denominator, Result } kind = None;
  int k = 0;
  float dx = 0;
};

constexpr Note ArcPoint(int k, float dx = 27) { return {Note::ArcPoint, k, dx}; }
constexpr Note StartAt(int k) { return {Note::Start, k, 0}; }
constexpr Note DenominatorAt(int k) { return {Note::Denominator, k, 0}; }
constexpr Note kResult = {Note::Result, 0, 0};

struct Text {
  bool key;
  std::string text;  // FormulaMarkup; {1}, {2}, ... stand for the texts handed to DrawPage
  int colour;
  At x, y;
  Note note = {}, also = {};
};

// An end of an arc: arc point k moved by (dx, dy), or for k = 0 the page point (dx, dy).
struct End {
  int k;
  float dx, dy;
};

// A dotted arc, a dot every degree, without a label.
struct Arc {
  bool key;
  int colour;
  End from, to;
  float houkou;  // -1: bulges to the left of the way from `from` to `to`; 1: to the right
  float takasa;  // height: a value below 16 counts 16 units a step (2 is 32 units)
};

struct Erase {
  At x, y;  // top-left corner
  float width, height;
};

// A built-up fraction line "=" numerator "/" denominator, first typeset unseen in colour 15
// at (XI1, y) to find its places; then "=" and the bar in `ink`; after a key the denominator,
// after a key each numerator piece, in `partInk`.
struct Reveal {
  bool key;
  At y;
  std::vector<std::string> numerator;
  std::string denominator;
  int ink, partInk;
};

struct Work {
  bool key;
  void (*step)(Quenby&);
};

using Row = std::variant<Text, Arc, Erase, Reveal, Work>;
using Page = std::vector<Row>;

void DrawPage(Quenby& q, const Page& page, const std::vector<std::string>& texts = {});

// The marks that cancel one product, in colour 3 with the pen width in force: the coefficient
// at (x, y) struck by a stroke rising from (x, y + rise) to (x + perDigit·digits, y), its
// quotient written 30 above it; the denominator at (dx, dy) struck from (dx, dy + 28) to
// (dx + perDigit·denominatorDigits, dy), "1" written under it (in the compact form when
// compactOne).
struct Strike {
  float x, y, digits;
  std::string quotient;
  float dx, dy, denominatorDigits;
  float perDigit = 27, rise = 40;
  bool compactOne = false;
};
void StrikeProduct(Quenby& q, const Strike& s);

// A sign coin: P = INT(RND·2); -1 when it comes up 0, else 1.
float Coin(Quenby& q);
// A term's signed text: "+" for 1, "-" for -1, else the number, with "+" in front when positive.
std::string SignedTerm(float v, const std::string& numberText);
// LLT = the width of "(-", the bracket and minus in front of a negative term.
void MeasureBracketMinus(Quenby& q);

}  // namespace quenby::ch4
