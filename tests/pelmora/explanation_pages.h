// The seven explanation pages of chapter 2 as a pupil sees them: where every text piece and
// numbered box stands (each piece 10 right of where the one before it ended), and how many keys
// come before it.
#pragma once

#include <string>
#include <vector>

#include "tests/pelmora/pelmora_rig.h"

namespace pelmora_test {

// One text piece of a page line. x is where the pen starts on the line's y, text is formula markup
// as the drawing takes it, and colour is the ink number handed to it; these pages use 0, 3 and 7.
struct TextAt {
  float x;
  std::string text;
  int colour;
};

// One numbered box. n counts from 1 across the whole page. It picks the circled label (①…⑨), the
// slot where the program keeps the box's place, and when the answer appears. x and width give the
// box's left edge and breadth. answer is the markup that is later drawn over the label.
struct BoxAt {
  int n;
  float x, width;
  std::string answer;
};

// One text row of the page at height y. The box outlines on a row run from y - 3 to y + 47. A row
// may have texts only, boxes only (TwoDigitSum's row at 380) or both.
struct PageLine {
  float y;
  int keys;  // keys read before the line: 4 to open the page, then the page's pauses
  // Drawn in this order, each piece starting 10 right of where the previous one ended; x records
  // the result of that spacing.
  std::vector<TextAt> texts;
  std::vector<BoxAt> boxes;
};

struct PageCase {
  const char* name;
  int item;
  // Width of the white rectangle erased from the corner (0, 0) down to 1800 when the page opens;
  // only CalendarDiagonal uses 1600.
  float eraseWidth;
  // Outline colour of every label box and answer box on the page.
  int border;
  bool keepInTF;  // box positions in T(), F() rather than U(), V()
  int pauses;     // key presses before the explanation is complete
  std::vector<PageLine> lines;

  // Boxes are numbered 1 to the count without gaps, so the count is also the number of the last
  // box. Consecutive1 has 2 + 4 + 1 = 7.
  int BoxCount() const {
    int n = 0;
    for (const PageLine& l : lines) n += static_cast<int>(l.boxes.size());
    return n;
  }
  // Key presses from the page's start to its last answer.
  int AnswerKeys() const { return pauses + BoxCount(); }
  // Keys read before the answer of box n.
  int AnswerKeysBefore(int n) const { return 4 + pauses + n; }
  // Linear search by box number. A number that no box carries, such as 0 or one past the count,
  // falls back to the first line rather than failing.
  const PageLine& LineOf(int n) const {
    for (const PageLine& l : lines)
      for (const BoxAt& b : l.boxes)
        if (b.n == n) return l;
    return lines.front();
  }
  // Uses the numbering rule: the box numbered BoxCount is the one answered last. For example,
  // CalendarSquare has 3 + 5 + 1 = 9 boxes, so this returns box ⑨ on the line at y 500.
  const BoxAt& LastBox() const {
    const int n = BoxCount();
    for (const BoxAt& b : LineOf(n).boxes)
      if (b.n == n) return b;
    return LineOf(n).boxes.front();
  }
};

// gtest prints parameters with this. Printing only the name keeps the long line vectors out of
// failure messages.
inline void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

// Chapter 2, the page's item, then `presses` keys.
inline std::string PageKeys(const PageCase& c, int presses) {
  // "2 ENTER", the item and "ENTER" are the four keys every page line's keys count starts from.
  // Consecutive1 with 8 presses gives "2 ENTER 1 ENTER x x x x x x x x".
  return "2 ENTER " + std::to_string(c.item) + " ENTER" + Presses(presses);
}

// Built once, on the first call, as a function-local static, so the reference stays valid while
// ValuesIn and Pages()[0] read it. Entries are in item order 1 to 7.
inline const std::vector<PageCase>& Pages() {
  // Field order is name, item, eraseWidth, border, keepInTF, pauses, lines. For Consecutive1,
  // pauses 1 means lines with keys 5 appear after one press. AnswerKeysBefore(1) = 4 + 1 + 1 = 6
  // and AnswerKeys() = 1 + 7 = 8 presses.
  static const std::vector<PageCase> pages = {
      {"Consecutive1", 1, 1760, 9, false, 1,
       {
           {30, 4, {{40, "Q1　3つの続いた整数の和は3の倍数になることを、", 0}}, {}},
           {80, 4, {{94, "文字を使って説明しなさい。", 0}}, {}},
           {140, 5, {{94, "＜説明＞", 3}}, {}},
           {200, 5, {{94, "最も小さい整数をnとすると、連続する3つの整数は、", 0}}, {}},
           {260, 5, {{94, "n,", 3}, {258, ",", 3}, {395, "と表される。したがって、それらの和は", 0}},
            {{1, 158, 90, "n+1"}, {2, 295, 90, "n+2"}}},
           {320, 5, {{94, "n+", 0}, {303, "+", 0}, {485, "=", 0}, {657, "=", 0}},
            {{3, 158, 135, "(n+1)"}, {4, 340, 135, "(n+2)"}, {5, 527, 120, "3n+3"}, {6, 699, 165, "3(n+1)"}}},
           {380, 5, {{194, "は整数だから、3の倍数になる。", 0}}, {{7, 94, 90, "n+1"}}},
       }},
      {"Consecutive2", 2, 1760, 9, false, 1,
       {
           {30, 4, {{40, "Q3　3つの続いた整数の和は3の倍数になることを、", 0}}, {}},
           {80, 4, {{94, "中央の整数をnとして説明しなさい。", 0}}, {}},
           {140, 5, {{94, "＜説明＞", 3}}, {}},
           {200, 5, {{94, "中央の整数をnとすると、連続する3つの整数は、", 0}}, {}},
           {260, 5, {{194, ",n,", 3}, {385, "と表される。したがって、それらの和は", 0}},
            {{1, 94, 90, "n-1"}, {2, 285, 90, "n+1"}}},
           {320, 5, {{239, "+n+", 0}, {475, "=", 0}},
            {{3, 94, 135, "n-1"}, {4, 330, 135, "n+1"}, {5, 517, 120, "3n"}}},
           {380, 5, {{94, "よって、3の倍数になる。", 0}}, {}},
       }},
      // Line 7 starts with a one-blank piece, which draws nothing: box ③ stands 27 + 10 right
      // of the margin. Line 10 starts with box ⑥ 10 right of the margin.
      {"TwoDigitSum", 3, 1760, 7, true, 2,
       {
           {30, 4, {{40, "Q5　2けたの自然数と、その数の一の位の数字と十の位の数字を", 0}}, {}},
           {80, 4, {{94, "入れかえた数の和は、11の倍数になる。", 0}}, {}},
           {140, 4, {{94, "＜説明＞", 7}}, {}},
           {200, 5, {{94, "2けたの自然数の十の位をx,一の位をyとすると、", 0}}, {}},
           {260, 6, {{94, "2けたの自然数は ", 0}}, {{1, 396, 180, "10x+y"}}},
           {320, 6, {{94, "入れかえた数は　", 0}, {566, "と表されるから、それらの和は", 0}}, {{2, 376, 180, "10y+x"}}},
           {380, 6, {}, {{3, 131, 468, "(10x+y)+(10y+x)"}}},
           {440, 6, {{94, "=", 0}}, {{4, 136, 216, "11x+11y"}}},
           {500, 6, {{94, "=11(", 0}, {335, ")", 0}}, {{5, 217, 108, "x+y"}}},
           {560, 6, {{222, "は整数だから、11の倍数になる。", 0}}, {{6, 104, 108, "x+y"}}},
       }},
      {"TwoDigitDifference", 4, 1760, 11, true, 2,
       {
           {30, 4, {{40, "Q7　2けたの自然数と、その数の一の位の数字と十の位の数字を", 0}}, {}},
           {80, 4, {{94, "入れかえた数の差は、9の倍数になる。", 0}}, {}},
           {140, 4, {{94, "＜説明＞", 7}}, {}},
           {200, 5, {{94, "2けたの自然数の十の位をx,一の位をyとすると、", 0}}, {}},
           {260, 6, {{94, "2けたの自然数は ", 0}}, {{1, 396, 180, "10x+y"}}},
           {320, 6, {{94, "入れかえた数は　", 0}, {566, "と表されるから、それらの差は", 0}}, {{2, 376, 180, "10y+x"}}},
           {380, 6, {}, {{3, 131, 468, "(10x+y)-(10y+x)"}}},
           {440, 6, {{94, "=", 0}}, {{4, 136, 216, "9x-9y"}}},
           {500, 6, {{94, "=9(", 0}, {308, ")", 0}}, {{5, 190, 108, "x-y"}}},
           {560, 6, {{222, "は整数だから、9の倍数になる。", 0}}, {{6, 104, 108, "x-y"}}},
       }},
      {"CalendarColumn", 5, 1760, 9, false, 1,
       {
           {30, 4, {{40, "縦に3つ囲んだ数の和は、3の倍数になる。", 0}}, {}},
           {90, 5, {{40, "＜説明＞", 3}}, {}},
           {150, 5, {{40, "一番上の整数をnとすると、", 0}}, {}},
           {210, 5, {{40, "3つの整数は、", 0}}, {}},
           {270, 5, {{40, "n,", 3}, {204, ",", 3}}, {{1, 104, 90, "n+7"}, {2, 241, 120, "n+14"}}},
           {330, 5, {{40, "と表される。したがって、それらの和は", 0}}, {}},
           {390, 5, {{40, "n+", 0}, {264, "+", 0}, {476, "=", 0}, {678, "=", 0}},
            {{3, 104, 150, "(n+7)"}, {4, 301, 165, "(n+14)"}, {5, 518, 150, "3n+21"}, {6, 720, 165, "3(n+7)"}}},
           {450, 5, {{140, "は整数だから、3の倍数になる。", 0}}, {{7, 40, 90, "n+7"}}},
       }},
      {"CalendarDiagonal", 6, 1600, 9, false, 1,
       {
           {30, 4, {{40, "左斜めに3つ囲んだ数の和は、", 0}}, {}},
           {80, 4, {{40, "3の倍数になる。", 0}}, {}},
           {140, 5, {{40, "＜説明＞", 3}}, {}},
           {200, 5, {{40, "一番上の整数をnとすると、", 0}}, {}},
           {260, 5, {{40, "3つの整数は、", 0}}, {}},
           {320, 5, {{40, "n,", 3}, {204, ",", 3}}, {{1, 104, 90, "n+6"}, {2, 241, 120, "n+12"}}},
           {380, 5, {{40, "と表される。したがって、それらの和は", 0}}, {}},
           {440, 5, {{40, "n+", 0}, {264, "+", 0}, {476, "=", 0}, {678, "=", 0}},
            {{3, 104, 150, "(n+6)"}, {4, 301, 165, "(n+12)"}, {5, 518, 150, "3n+18"}, {6, 720, 165, "3(n+6)"}}},
           {500, 5, {{140, "は整数だから、3の倍数になる。", 0}}, {{7, 40, 90, "n+6"}}},
       }},
      {"CalendarSquare", 7, 1760, 9, false, 1,
       {
           {30, 4, {{40, "正方形で囲んだ4つの数の和は4の倍数になる。", 0}}, {}},
           {80, 4, {{40, "最も小さい整数をnとして説明しなさい。", 0}}, {}},
           {140, 5, {{94, "＜説明＞", 3}}, {}},
           {200, 5, {{94, "最も小さい整数をnとすると、", 0}}, {}},
           {260, 5, {{94, "4つの整数は、", 0}}, {}},
           {320, 5, {{94, "n,", 3}, {258, ",", 3}, {395, ",", 3}},
            {{1, 158, 90, "n+1"}, {2, 295, 90, "n+7"}, {3, 432, 90, "n+8"}}},
           {380, 5, {{94, "と表されるから、それらの和は", 0}}, {}},
           {440, 5, {{94, "n+", 0}, {318, "+", 0}, {515, "+", 0}, {712, "=", 0}, {914, "=", 0}},
            {{4, 158, 150, "(n+1)"},
             {5, 355, 150, "(n+7)"},
             {6, 552, 150, "(n+8)"},
             {7, 754, 150, "4n+16"},
             {8, 956, 180, "4(n+4)"}}},
           {500, 5, {{194, "は整数だから、4の倍数になる。", 0}}, {{9, 94, 90, "n+4"}}},
       }},
  };
  // Every call returns the same vector, so an index names the same page in every test.
  return pages;
}

}  // namespace pelmora_test
