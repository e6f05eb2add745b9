// Chapter 2: like terms.
#include <array>

#include "programs/quenby/quenby.h"

namespace quenby {

using namespace plat;
using kit::Copy;
using kit::Ref;
using kit::Step;
using kit::StepTable;

namespace {

// One bank entry: its texts for T$(n), T$(10+n) and T$(20+n); null where the type has none.

const QuestionBank kPairBank = {
    {"6x+4+3x", nullptr, "6xと3x"},
    {"-5x+7+4x", nullptr, "-5xと4x"},
    {"12y-3+5y", nullptr, "12yと5y"},
    {"-3a+2a-1", nullptr, "-3aと2a"},
    {"a-b-6b", nullptr, "-bと-6b"},
    {"6x^2+4x+3x", nullptr, "4xと3x"},
    {"-3a^2-2a+a^2", nullptr, "-3a^2とa^2"},
    {"5ab+ab-6", nullptr, "5abとab"},
    {"-8y-4y+y", nullptr, "-8yと-4y,y"},
    {"-8x^2-4x^2-x^2", nullptr, "-8x^2と-4x^2と-x^2"},
};

// Each entry lists two pairs joined by a comma, except "x^2-4x+2+3x", which has only one pair of
// like terms.
const QuestionBank kTwoPairBank = {
    {"6a-2b+3b-4a", nullptr, "6aと-4a,-2bと3b"},
    {"4a+5b-6c+7a-8c", nullptr, "4aと7a,-6cと-8c"},
    {"4x-7y+x+5y", nullptr, "4xとx,-7yと5y"},
    {"3x-7y-x+2y", nullptr, "3xと-x,-7yと2y"},
    {"xy+x-5xy-2x", nullptr, "xyと-5xy,xと-2x"},
    {"x^2+3x+1-4x+2x^2", nullptr, "x^2と2x^2,3xと-4x"},
    {"x^2-4x+2+3x", nullptr, "-4xと3x"},
    {"-3x^2+5x-3x+x^2", nullptr, "-3x^2とx^2,5xと-3x"},
    {"y^2-3y-3y^2+2y", nullptr, "y^2と-3y^2,-3yと2y"},
    {"-a^2+3a-4a+5a^2", nullptr, "-a^2と5a^2,3aと-4a"},
};

// These are the same ten expressions as kTwoPairBank in a different order. The middle text puts
// like terms side by side, and the last text collects them: "6a-2b+3b-4a" becomes "6a-4a-2b+3b"
// and then "2a+b".
const QuestionBank kCollectBank = {
    {"6a-2b+3b-4a", "6a-4a-2b+3b", "2a+b"},
    {"x^2+3x+1-4x+2x^2", "x^2+2x^2+3x-4x+1", "3x^2-x+1"},
    {"4a+5b-6c+7a-8c", "4a+7a+5b-6c-8c", "11a+5b-14c"},
    {"x^2-4x+2+3x", "x^2-4x+3x+2", "x^2-x+2"},
    {"4x-7y+x+5y", "4x+x-7y+5y", "5x-2y"},
    {"-3x^2+5x-3x+x^2", "-3x^2+x^2+5x-3x", "-2x^2+2x"},
    {"3x-7y-x+2y", "3x-x-7y+2y", "2x-5y"},
    {"y^2-3y-3y^2+2y", "y^2-3y^2-3y+2y", "-2y^2-y"},
    {"xy+x-5xy-2x", "xy-5xy+x-2x", "-4xy-x"},
    {"-a^2+3a-4a+5a^2", "-a^2+5a^2+3a-4a", "4a^2-a"},
};

// Bank types: {1} the expression, {2} the middle text, {3} the last text of entry NO.
StepTable PairSteps(const char* heading) {
  // Both pair tables share this layout and differ only in the heading. None of their rows uses
  // {2}, because the pair banks hold null there.
  return {
      {false, heading, 3, Ref::XI0, 0, Ref::YI1, 0, Copy::Y},
      {false, "{1}", 0, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
      {true, "同類項…", 3, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
      {false, "{3}", 5, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
  };
}
const StepTable kPairSteps = PairSteps("課1　次の式の同類項をいいなさい。");
const StepTable kTwoPairSteps = PairSteps("課2　次の式の同類項をいいなさい。");

// Used only by LikeTerms1.
const StepTable kPairClosing = {
    {false, "同類項", 5, Ref::XI0, 0, Ref::YI1, 60, Copy::XY},
    {false, "…文字の部分が同じ項", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
};

const StepTable kCollectSteps = {
    {false, "課3　同類項をまとめて、簡単にしなさい。", 3, Ref::XI0, 0, Ref::YI1, 0, Copy::Y},
    {false, "{1}", 0, Ref::XI1, 40, Ref::YI1, 55, Copy::XY},
    {true, "={2}", 0, Ref::XI1, 0, Ref::YI1, 55, Copy::XY},
    {true, "={3}", 5, Ref::XI1, 0, Ref::YI1, 55, Copy::None},
};

// Review: {1}..{6} are T$(1)..T$(6), {7} the letter X$(1), {8} the result letter X$(2).
const Step kReviewHeading = {false, "復習　次の計算をしなさい。", 7, Ref::Abs, 40, Ref::Abs, 30, Copy::XY};

// Suppose T(1..4) = 7,3,4,5. Then T(5) = 3, T(6) = 8 and T(3) becomes -4, so with the letter x the
// rows read 7x+3-4x+5, =7x-4x+3+5 and =3x+8.
const StepTable kReviewSteps = {
    {false, "{1}{7}{2}{3}{7}{4}", 0, Ref::XI1, 27, Ref::YI1, 0, Copy::XY},
    {true, "={1}{7}{3}{7}{2}{4}", 0, Ref::XI1, 0, Ref::YI1, 55, Copy::XY},
    {true, "={5}{8}{6}", 5, Ref::XI1, 0, Ref::YI1, 55, Copy::XY},
};

// Drawn after the loop with the texts of the last question, so the rule is shown on that
// question's numbers.
const StepTable kReviewClosing = {
    {false, "同類項は1つの項にまとめる", 5, Ref::XI0, 0, Ref::YI1, 80, Copy::XY},
    {false, "{1}{7}{3}{7}=", 0, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
    {false, "{5}{8}", 3, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
};

}  // namespace

// A type that walks a bank in order, one entry per question.
struct Quenby::LikeTermsBank {
  const QuestionBank& bank;
  // The XI1 from which the bank's rows are placed.
  float xi1;
  float areaX1, areaY1, areaX2, areaY2;  // question area, erased before each question
  const StepTable& steps;
  // Null for LikeTerms2 and LikeTermsCollect, which end without a definition.
  const StepTable* closing;  // drawn on leaving, or null
};

std::vector<Quenby::QuestionType> Quenby::Chapter2Types() {
  // The review is listed third, between the pair drills and the collecting drill.
  return {&Quenby::LikeTerms1, &Quenby::LikeTerms2, &Quenby::LikeTermsReview, &Quenby::LikeTermsCollect};
}

// Works like RunTermsDrill with the entries taken strictly in turn. NO is reset once per entry,
// and the bank is reloaded and the next entry drawn on every question.
void Quenby::RunLikeTermsBank(const LikeTermsBank& type) {
  Erase(0, 0, 1760, 1300);
  NO = 0;
  RunWorkedExamples([&] {
    StoreBank(type.bank);
    NextInTurn(type.bank);
    XI0 = 40, XI1 = type.xi1, YI1 = 30;
    Erase(type.areaX1, type.areaY1, type.areaX2, type.areaY2);
    // {2} is the middle text; the pair tables leave it unused.
    DrawSteps(type.steps, {T_sa(NO), T_sa(10 + NO), T_sa(20 + NO)});
  });
  // Only LikeTerms1 supplies a closing.
  if (type.closing) DrawSteps(*type.closing);
}

void Quenby::LikeTerms1() { RunLikeTermsBank({kPairBank, 136, 40, 30, 720, 280, kPairSteps, &kPairClosing}); }

void Quenby::LikeTerms2() { RunLikeTermsBank({kTwoPairBank, 136, 40, 30, 720, 280, kTwoPairSteps, nullptr}); }

void Quenby::LikeTermsCollect() {
  RunLikeTermsBank({kCollectBank, 100, 40, 30, 720, 270, kCollectSteps, nullptr});
}

// Generates a·X+b+c·X+d with random numbers instead of using a bank. It shows the terms reordered
// and then collected, and finally states the rule on the last question's numbers.
void Quenby::LikeTermsReview() {
  Erase(0, 0, 1760, 1300);
  DrawStep(kReviewHeading);
  // The block under the heading, as wide as the heading: later rows move XI2, not this.
  XE1 = 40, YE1 = YI1 + 50, XE2 = XI2 + 40, YE2 = 260;
  // Read after each question's numbers are made, so the rows and the closing see the current
  // texts.
  auto texts = [this] {
    return std::vector<std::string>{T_sa(1), T_sa(2), T_sa(3), T_sa(4), T_sa(5), T_sa(6), X_sa(1), X_sa(2)};
  };
  RunWorkedExamples([&] {
    // Int(Rnd()*9+2) gives 2..10 for each of the four numbers.
    T_a(1) = Int(Rnd() * 9 + 2);
    T_a(2) = Int(Rnd() * 9 + 2);
    T_a(3) = Int(Rnd() * 9 + 2);
    T_a(4) = Int(Rnd() * 9 + 2);
    // Equal first and third numbers would make the collected coefficient 0. For example, 5 and 5
    // become 6 and 5, giving 1; the bump can lift T(1) to 11.
    if (T_a(1) == T_a(3)) T_a(1) = T_a(1) + 1;
    T_a(5) = T_a(1) - T_a(3);
    T_a(6) = T_a(2) + T_a(4);
    // Negated only after T(5) = T(1) - T(3) is formed, so the shown sum T(1) + (-T(3)) equals
    // T(5).
    T_a(3) = -T_a(3);
    RefreshNumberTexts();
    // The second, fourth and sixth numbers stand after another term, so they need an explicit plus
    // sign; all of them are positive.
    T_sa(2) = "+" + T_sa(2);
    T_sa(4) = "+" + T_sa(4);
    T_sa(6) = "+" + T_sa(6);
    // A coefficient of 1 or -1 is written as the letter alone or as "-" and the letter.
    if (T_a(5) == 1) T_sa(5) = "";
    if (T_a(5) == -1) T_sa(5) = "-";
    X_sa(2) = "x", X_sa(3) = "y", X_sa(4) = "a", X_sa(5) = "b";
    // Int(Rnd()*4+2) gives 2..5, choosing one of X$(2)..X$(5).
    P = Int(Rnd() * 4 + 2);
    X_sa(1) = X_sa(P);
    // This overwrites the "x" set just above, so {8} always matches the chosen letter {7}.
    X_sa(2) = X_sa(1);
    XI0 = 40, XI1 = 100, YI1 = 80;
    // Clears the block set before the loop, which leaves the heading in place.
    Erase(XE1, YE1, XE2, YE2);
    DrawSteps(kReviewSteps, texts());
  });
  DrawSteps(kReviewClosing, texts());
}

}  // namespace quenby
