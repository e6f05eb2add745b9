// Chapter 2: explaining with expressions. The item line, the one layout that every explanation
// page shares (statement, explanation with numbered boxes, then the boxes filled one key at a
// time), and the pages on consecutive and two-digit numbers.
#include <array>
#include <vector>

#include "programs/pelmora/pelmora.h"

namespace pelmora {

using namespace plat;
using kit::Ref;

namespace {

// Labels shown in a box before its answer, indexed by box number minus one.
constexpr std::array<const char*, 9> kBoxLabels = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨"};

// Item n of the chapter shows kPages[n - 1], so this order must follow the item line's labels.
constexpr std::array<const ExplanationPage*, 7> kPages = {
    &kConsecutivePage1, &kConsecutivePage2, &kTwoDigitSumPage, &kTwoDigitDifferencePage,
    &kColumnPage,       &kDiagonalPage,     &kSquarePage,
};

}  // namespace

// Boxes 1 and 2 hold the next two integers, boxes 3 and 4 the same in brackets, then the sum 3n+3
// = 3(n+1), and box 7 the factor n+1.
const ExplanationPage kConsecutivePage1 = {
    1760, 54, 9, false, nullptr,
    {
        {false, Ref::XI0, 0, 30, {Words("Q1　3つの続いた整数の和は3の倍数になることを、", 0)}},
        {false, Ref::XI1, 0, 80, {Words("文字を使って説明しなさい。", 0)}},
        {true, Ref::XI1, 0, 140, {Words("＜説明＞", 3)}},
        {false, Ref::XI1, 0, 200, {Words("最も小さい整数をnとすると、連続する3つの整数は、", 0)}},
        {false, Ref::XI1, 0, 260,
         {Words("n,", 3), NumberedBox(1), Words(",", 3), NumberedBox(2), Words("と表される。したがって、それらの和は", 0)}},
        {false, Ref::XI1, 0, 320,
         {Words("n+", 0), NumberedBox(3), Words("+", 0), NumberedBox(4), Words("=", 0), NumberedBox(5), Words("=", 0),
          NumberedBox(6)}},
        {false, Ref::XI1, 0, 380, {NumberedBox(7), Words("は整数だから、3の倍数になる。", 0)}},
    },
    {{90, "n+1"}, {90, "n+2"}, {135, "(n+1)"}, {135, "(n+2)"}, {120, "3n+3"}, {165, "3(n+1)"}, {90, "n+1"}},
};

// With n in the middle the sum (n-1)+n+(n+1) is already 3n, so only five boxes are needed and
// there is no factoring step.
const ExplanationPage kConsecutivePage2 = {
    1760, 54, 9, false, nullptr,
    {
        {false, Ref::XI0, 0, 30, {Words("Q3　3つの続いた整数の和は3の倍数になることを、", 0)}},
        {false, Ref::XI1, 0, 80, {Words("中央の整数をnとして説明しなさい。", 0)}},
        {true, Ref::XI1, 0, 140, {Words("＜説明＞", 3)}},
        {false, Ref::XI1, 0, 200, {Words("中央の整数をnとすると、連続する3つの整数は、", 0)}},
        {false, Ref::XI1, 0, 260,
         {NumberedBox(1), Words(",n,", 3), NumberedBox(2), Words("と表される。したがって、それらの和は", 0)}},
        {false, Ref::XI1, 0, 320, {NumberedBox(3), Words("+n+", 0), NumberedBox(4), Words("=", 0), NumberedBox(5)}},
        {false, Ref::XI1, 0, 380, {Words("よって、3の倍数になる。", 0)}},
    },
    {{90, "n-1"}, {90, "n+1"}, {135, "n-1"}, {135, "n+1"}, {120, "3n"}},
};

// Box positions go to T() and F(). For x = 2 and y = 5 the boxes read 25 and 52, and the sum 77 =
// 11(2+5).
const ExplanationPage kTwoDigitSumPage = {
    1760, 54, 7, true, nullptr,
    {
        {false, Ref::XI0, 0, 30, {Words("Q5　2けたの自然数と、その数の一の位の数字と十の位の数字を", 0)}},
        {false, Ref::XI1, 0, 80, {Words("入れかえた数の和は、11の倍数になる。", 0)}},
        {false, Ref::XI1, 0, 140, {Words("＜説明＞", 7)}},
        {true, Ref::XI1, 0, 200, {Words("2けたの自然数の十の位をx,一の位をyとすると、", 0)}},
        {true, Ref::XI1, 0, 260, {Words("2けたの自然数は ", 0), NumberedBox(1)}},
        {false, Ref::XI1, 0, 320, {Words("入れかえた数は　", 0), NumberedBox(2), Words("と表されるから、それらの和は", 0)}},
        {false, Ref::XI1, 0, 380, {Words(" ", 0), NumberedBox(3)}},
        {false, Ref::XI1, 0, 440, {Words("=", 0), NumberedBox(4)}},
        {false, Ref::XI1, 0, 500, {Words("=11(", 0), NumberedBox(5), Words(")", 0)}},
        {false, Ref::XI1, 10, 560, {NumberedBox(6), Words("は整数だから、11の倍数になる。", 0)}},
    },
    {{180, "10x+y"}, {180, "10y+x"}, {468, "(10x+y)+(10y+x)"}, {216, "11x+11y"}, {108, "x+y"}, {108, "x+y"}},
};

// Same layout as the sum page, with border 11. For example, 52 - 25 = 27 = 9(5 - 2).
const ExplanationPage kTwoDigitDifferencePage = {
    1760, 54, 11, true, nullptr,
    {
        {false, Ref::XI0, 0, 30, {Words("Q7　2けたの自然数と、その数の一の位の数字と十の位の数字を", 0)}},
        {false, Ref::XI1, 0, 80, {Words("入れかえた数の差は、9の倍数になる。", 0)}},
        {false, Ref::XI1, 0, 140, {Words("＜説明＞", 7)}},
        {true, Ref::XI1, 0, 200, {Words("2けたの自然数の十の位をx,一の位をyとすると、", 0)}},
        {true, Ref::XI1, 0, 260, {Words("2けたの自然数は ", 0), NumberedBox(1)}},
        {false, Ref::XI1, 0, 320, {Words("入れかえた数は　", 0), NumberedBox(2), Words("と表されるから、それらの差は", 0)}},
        {false, Ref::XI1, 0, 380, {Words(" ", 0), NumberedBox(3)}},
        {false, Ref::XI1, 0, 440, {Words("=", 0), NumberedBox(4)}},
        {false, Ref::XI1, 0, 500, {Words("=9(", 0), NumberedBox(5), Words(")", 0)}},
        {false, Ref::XI1, 10, 560, {NumberedBox(6), Words("は整数だから、9の倍数になる。", 0)}},
    },
    {{180, "10x+y"}, {180, "10y+x"}, {468, "(10x+y)-(10y+x)"}, {216, "9x-9y"}, {108, "x-y"}, {108, "x-y"}},
};

void Pelmora::ExplainingWithExpressionsChapter() {
  // Each item shows its single page once, without a worked-example loop.
  std::vector<kit::ItemEntry> entries;
  // Each entry captures its own page pointer, so each item shows only its page.
  for (const ExplanationPage* page : kPages) entries.emplace_back([this, page] { ShowExplanationPage(*page); });
  RunItemLine("①連続数1　②連続数2　③2けた和　④2けた差　⑤表縦　⑥表斜め　⑦表四角　⑧終了",
              kit::OnEntry::kClearWorkArea, entries);
}

// Pen width 5 is set here and left in force.
void Pelmora::ShowExplanationPage(const ExplanationPage& page) {
  Erase(0, 0, page.eraseWidth, 1800);
  // XI1 is the indented left edge of the explanation lines, and YI1 30 is the top of the first
  // line.
  XI0 = 40, XI1 = XI0 + page.indent, YI1 = 30;
  rt.SetDrawWidth(5);
  if (page.calendar) {
    // The calendar is filled and drawn before any line and then marked, so the frames and redrawn
    // cells lie over the table.
    SetUpCalendar();
    // The table's corner stays at x 722; only its top changes with the page (50 on the column
    // page, 70 on the square page).
    X_a(31) = 722, Y_a(31) = page.calendar->tableY;
    DrawCalendarTable();
    MarkCalendar(*page.calendar);
  }
  for (const ExplanationLine& line : page.lines) {
    if (line.keyFirst) WaitAnyKey();
    X = AnchorValue(line.xRef) + line.dx, Y = line.y;
    for (size_t i = 0; i < line.pieces.size(); ++i) {
      const ExplanationPiece& piece = line.pieces[i];
      // Pieces after the first are set 10 to the right of where the one before ended.
      if (i > 0) X += 10;
      if (piece.box != 0) {
        const float n = static_cast<float>(piece.box);
        // The box's spot is recorded under its number, so the answer pass can draw at exactly the
        // same place.
        if (page.keepInTF) T_a(n) = X, F_a(n) = Y;
        else U_a(n) = X, V_a(n) = Y;
        // piece.box must be 1 to 9 for the label lookup.
        DrawNumberedBox(page, piece.box, kBoxLabels[static_cast<size_t>(piece.box) - 1], piece.colour);
      } else {
        CCC1 = static_cast<float>(piece.colour);
        AA_s = piece.text;
        DrawFormula();
      }
    }
    // XI2 and YI1 take the end of the line, as they do in chapter 1.
    XI2 = X, YI1 = Y;
  }
  // Answers come one per key, in box order, each in colour 5 over its label.
  for (int box = 1; box <= static_cast<int>(page.boxes.size()); ++box) {
    WaitAnyKey();
    const float n = static_cast<float>(box);
    // Reads back from the same arrays the first pass wrote to, chosen by keepInTF again.
    X = page.keepInTF ? T_a(n) : U_a(n);
    Y = page.keepInTF ? F_a(n) : V_a(n);
    DrawNumberedBox(page, box, page.boxes[static_cast<size_t>(box) - 1].answer, 5);
  }
}

// The box around a label or an answer at the pen: both take the box's width, so an answer
// covers its label exactly.
void Pelmora::DrawNumberedBox(const ExplanationPage& page, int box, const std::string& text, int colour) {
  A_s = text;
  // page.boxes needs an entry for every box number drawn; box n reads index n - 1.
  HABA = page.boxes[static_cast<size_t>(box) - 1].width;
  TATE = 50;
  CCC1 = static_cast<float>(colour);
  CCC2 = static_cast<float>(page.border);
  // Fill 13 as in the calendar table; only the border colour comes from the page.
  CCC3 = 13;
  DrawBoxAroundFormula();
}

}  // namespace pelmora
