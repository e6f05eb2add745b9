// Chapter 2, pages ⑤ to ⑦: numbers framed in a month calendar (a column of three, a diagonal
// of three, a square of four), explained on the layout of the other explanation pages.
#include "programs/pelmora/pelmora.h"

namespace pelmora {

using namespace plat;
using kit::Ref;

namespace {

// 3, 10 and 17: the 土 column of week rows 1 to 3.
const CalendarMarks kColumnMarks = {50, {{420, 50, 70, 150, 7}}, {}};

// 8, 14 and 20: 木 of week row 2, 水 of row 3, 火 of row 4.
const CalendarMarks kDiagonalMarks = {50, {}, {{280, 100, "8"}, {210, 150, "14"}, {140, 200, "20"}}};

// 1, 2, 8 and 9: the 木 and 金 columns of week rows 1 and 2.
const CalendarMarks kSquareMarks = {70, {{285, 50, 135, 100, 5}}, {}};

}  // namespace

const ExplanationPage kColumnPage = {
    1760, 0, 9, false, &kColumnMarks,
    {
        {false, Ref::XI0, 0, 30, {Words("縦に3つ囲んだ数の和は、3の倍数になる。", 0)}},
        {true, Ref::XI1, 0, 90, {Words("＜説明＞", 3)}},
        {false, Ref::XI1, 0, 150, {Words("一番上の整数をnとすると、", 0)}},
        {false, Ref::XI1, 0, 210, {Words("3つの整数は、", 0)}},
        {false, Ref::XI1, 0, 270, {Words("n,", 3), NumberedBox(1), Words(",", 3), NumberedBox(2)}},
        {false, Ref::XI1, 0, 330, {Words("と表される。したがって、それらの和は", 0)}},
        {false, Ref::XI1, 0, 390,
         {Words("n+", 0), NumberedBox(3), Words("+", 0), NumberedBox(4), Words("=", 0), NumberedBox(5), Words("=", 0),
          NumberedBox(6)}},
        {false, Ref::XI1, 0, 450, {NumberedBox(7), Words("は整数だから、3の倍数になる。", 0)}},
    },
    {{90, "n+7"}, {120, "n+14"}, {150, "(n+7)"}, {165, "(n+14)"}, {150, "3n+21"}, {165, "3(n+7)"}, {90, "n+7"}},
};

const ExplanationPage kDiagonalPage = {
    1600, 0, 9, false, &kDiagonalMarks,
    {
        {false, Ref::XI0, 0, 30, {Words("左斜めに3つ囲んだ数の和は、", 0)}},
        {false, Ref::XI0, 0, 80, {Words("3の倍数になる。", 0)}},
        {true, Ref::XI1, 0, 140, {Words("＜説明＞", 3)}},
        {false, Ref::XI1, 0, 200, {Words("一番上の整数をnとすると、", 0)}},
        {false, Ref::XI1, 0, 260, {Words("3つの整数は、", 0)}},
        {false, Ref::XI1, 0, 320, {Words("n,", 3), NumberedBox(1), Words(",", 3), NumberedBox(2)}},
        {false, Ref::XI1, 0, 380, {Words("と表される。したがって、それらの和は", 0)}},
        {false, Ref::XI1, 0, 440,
         {Words("n+", 0), NumberedBox(3), Words("+", 0), NumberedBox(4), Words("=", 0), NumberedBox(5), Words("=", 0),
          NumberedBox(6)}},
        {false, Ref::XI1, 0, 500, {NumberedBox(7), Words("は整数だから、3の倍数になる。", 0)}},
    },
    {{90, "n+6"}, {120, "n+12"}, {150, "(n+6)"}, {165, "(n+12)"}, {150, "3n+18"}, {165, "3(n+6)"}, {90, "n+6"}},
};

const ExplanationPage kSquarePage = {
    1760, 54, 9, false, &kSquareMarks,
    {
        {false, Ref::XI0, 0, 30, {Words("正方形で囲んだ4つの数の和は4の倍数になる。", 0)}},
        {false, Ref::XI0, 0, 80, {Words("最も小さい整数をnとして説明しなさい。", 0)}},
        {true, Ref::XI1, 0, 140, {Words("＜説明＞", 3)}},
        {false, Ref::XI1, 0, 200, {Words("最も小さい整数をnとすると、", 0)}},
        {false, Ref::XI1, 0, 260, {Words("4つの整数は、", 0)}},
        {false, Ref::XI1, 0, 320,
         {Words("n,", 3), NumberedBox(1), Words(",", 3), NumberedBox(2), Words(",", 3), NumberedBox(3)}},
        {false, Ref::XI1, 0, 380, {Words("と表されるから、それらの和は", 0)}},
        {false, Ref::XI1, 0, 440,
         {Words("n+", 0), NumberedBox(4), Words("+", 0), NumberedBox(5), Words("+", 0), NumberedBox(6), Words("=", 0),
          NumberedBox(7), Words("=", 0), NumberedBox(8)}},
        {false, Ref::XI1, 0, 500, {NumberedBox(9), Words("は整数だから、4の倍数になる。", 0)}},
    },
    {{90, "n+1"},
     {90, "n+7"},
     {90, "n+8"},
     {150, "(n+1)"},
     {150, "(n+7)"},
     {150, "(n+8)"},
     {150, "4n+16"},
     {180, "4(n+4)"},
     {90, "n+4"}},
};

// Day d of the month in F(d + 4) and its text in F$(d + 4); the four cells before day 1 empty;
// the weekday names in T$(1) to T$(7). The texts are refreshed before the empty cells and the
// names are written, so nothing earlier shows through them.
void Pelmora::SetUpCalendar() {
  for (I = 5; I <= 35; ++I) F_a(I) = I - 4;
  RefreshNumberTexts();
  for (I = 1; I <= 4; ++I) F_sa(I) = "";
  static const char* const kWeekdays[] = {"日", "月", "火", "水", "木", "金", "土"};
  for (I = 1; I <= 7; ++I) T_sa(I) = kWeekdays[static_cast<size_t>(I) - 1];
}

void Pelmora::MarkCalendar(const CalendarMarks& marks) {
  for (const CalendarFrame& f : marks.frames)
    rt.Box(X_a(31) + f.dx, Y_a(31) + f.dy, X_a(31) + f.dx + f.width, Y_a(31) + f.dy + f.height, f.colour, std::nullopt);
  for (const CalendarCell& c : marks.cells) {
    X = X_a(31) + c.dx, Y = Y_a(31) + c.dy;
    HABA = 70, TATE = 50;
    CCC1 = 0, CCC2 = 3, CCC3 = 11;
    A_s = c.text;
    DrawBoxedFormula();
  }
}

}  // namespace pelmora
