// Chapter 1: representing numbers with letters. The chapter's item line, type ① (eight kinds of
// numbers written with a letter) and the question-line and answer routines that both of its
// types use.
#include <array>

#include "programs/pelmora/pelmora.h"

namespace pelmora {

using namespace plat;
using kit::Ref;

namespace {

// {1} the letter of question 1, {2} the divisor of item ①, {3} {4} the tens and units letters.
// Item ② stands on the line of item ①, from x MIGI = 600.
const std::vector<QuestionLine> kNumberLines = {
    {Ref::XI0, 0, 30,
     {{0, "1 ", 0}, {0, "{1}", 3}, {0, "を整数とするとき、次の数を", 0}, {0, "{1}", 3}, {0, "を用いた式で表しなさい。", 0}},
     0},
    {Ref::XI1, 0, 90, {{0, "① {2}の倍数…", 0}}, 1},
    {Ref::Abs, 600, 90, {{0, "② 偶数…", 0}}, 2},
    {Ref::XI1, 0, 150, {{0, "③ 奇数…", 0}}, 3},
    {Ref::XI1, 0, 210, {{0, "④ ", 0}, {0, "{1}", 3}, {0, "が一番小さい連続する3つの整数…", 0}}, 4},
    {Ref::XI1, 0, 270, {{0, "⑤ ", 0}, {0, "{1}", 3}, {0, "がまん中の連続する3つの整数…", 0}}, 5},
    {Ref::XI1, 0, 330, {{0, "⑥ 連続する2つの偶数…", 0}}, 6},
    {Ref::XI1, 0, 390, {{0, "⑦ 連続する2つの奇数…", 0}}, 7},
    {Ref::XI0, 0, 470,
     {{0, "2 十の位の数を", 0}, {0, "{3}", 3}, {0, "、一の位の数を", 0}, {0, "{4}", 3}, {0, "とするとき、", 0}},
     0},
    {Ref::XI1, 0, 520, {{0, " 2けたの自然数…", 0}}, 8},
};

// Slot n answers the question line with slot n. For example, with T(1) = 6 and T(5) = 4 the letter
// is n, so the answer "{2}{1}" becomes 4n; each alternative in brackets starts from the number
// below, as in 2n-1.
const std::vector<SlotAnswer> kNumberAnswers = {
    {1, "{2}{1}", nullptr},
    {2, "2{1}", nullptr},
    {3, "2{1}+1", "(2{1}-1)"},
    {4, "{1},{1}+1,{1}+2", nullptr},
    {5, "{1}-1,{1},{1}+1", nullptr},
    {6, "2{1}と2{1}+2", "(2{1}-2と2{1})"},
    {7, "2{1}+1と2{1}+3", "(2{1}-1と2{1}+1)"},
    {8, "10{3}+{4}", nullptr},
};

// Indexed by T(1) - 1, with T(1) drawn from 1 to 6.
constexpr std::array<const char*, 6> kLetters = {"a", "b", "k", "p", "m", "n"};

}  // namespace

// Handlers pair with items ① and ② in order; the item ③ label has no handler.
void Pelmora::RepresentingNumbersChapter() {
  RunItemLine("①数の表し方　②倍数判定　③終了", kit::OnEntry::kClearWorkArea, *this,
              {&Pelmora::NumbersWithLetters, &Pelmora::MultipleJudgement});
}

void Pelmora::DrawQuestionLines(const std::vector<QuestionLine>& lines, const std::vector<std::string>& args) {
  for (const QuestionLine& line : lines) {
    // Each line restarts from its anchor, and its pieces then carry X forward one after another.
    X = AnchorValue(line.xRef) + line.dx;
    Y = line.y;
    for (const LinePiece& piece : line.pieces) {
      X += piece.gap;
      CCC1 = static_cast<float>(piece.colour);
      AA_s = kit::FillStepText(piece.text, args);
      DrawFormula();
    }
    // XI2 and YI1 take the end of the line just drawn, for anchors used later.
    XI2 = X, YI1 = Y;
    // Kept so that RevealAnswers can write the answer where this line's trailing dots end.
    if (line.slot != 0) X_a(line.slot) = X, Y_a(line.slot) = Y;
  }
}

void Pelmora::RevealAnswers(const std::vector<SlotAnswer>& answers, const std::vector<std::string>& args) {
  for (const SlotAnswer& a : answers) {
    // Each answer waits for its own key press before it is drawn.
    WaitAnyKey();
    X = X_a(a.slot), Y = Y_a(a.slot);
    CCC1 = 5;
    AA_s = kit::FillStepText(a.answer, args);
    DrawFormula();
    if (a.alternative) {
      // The alternative starts 30 to the right of where the main answer ended.
      X += 30;
      CCC1 = 3;
      AA_s = kit::FillStepText(a.alternative, args);
      DrawFormula();
    }
  }
}

void Pelmora::NumbersWithLetters() {
  Erase(0, 0, 1760, 1300);
  NO = 0;
  RunWorkedExamples([&] {
    Erase(0, 0, 1760, 1800);
    // Int(Rnd() * 9 + 3) gives 3 to 11, the divisor of item ①; F(1) is 1 or 2 and picks a/b or m/n
    // for question 2.
    T_a(1) = Int(Rnd() * 6 + 1);
    T_a(5) = Int(Rnd() * 9 + 3);
    F_a(1) = Int(Rnd() * 2 + 1);
    // The refresh comes before the letter texts are set, so it gives T$(5) its number text and the
    // letters written after it stay as set.
    RefreshNumberTexts();
    T_sa(1) = kLetters[static_cast<size_t>(T_a(1)) - 1];
    F_sa(1) = F_a(1) == 1 ? "a" : "m";
    F_sa(2) = F_a(1) == 1 ? "b" : "n";
    XI0 = 40, XI1 = XI0 + 27, YI1 = 30, MIGI = 600;
    const std::vector<std::string> args = {T_sa(1), T_sa(5), F_sa(1), F_sa(2)};
    DrawQuestionLines(kNumberLines, args);
    RevealAnswers(kNumberAnswers, args);
  });
}

}  // namespace pelmora
