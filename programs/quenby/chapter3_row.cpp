// Chapter 3: adding and subtracting polynomials in a row.
#include <string>
#include <vector>

#include "programs/quenby/quenby.h"

namespace quenby {

using namespace plat;
using kit::Copy;
using kit::Ref;
using kit::StepTable;

// The order follows the Q1 to Q4 headings, alternating the row and column forms.
std::vector<Quenby::QuestionType> Quenby::Chapter3Types() {
  return {&Quenby::Chapter3AddRow, &Quenby::Chapter3AddColumns, &Quenby::Chapter3SubtractRow,
          &Quenby::Chapter3SubtractColumns};
}

namespace {

// Placeholders of the row tables:
// {1}..{4} T$(1)..T$(4), {5} T$(13), {6} {7} the collected terms T$(15) T$(16),
// {8}..{11} F$(1)..F$(4), the polynomials as the subtraction shows them.
std::vector<std::string> RowArgs(Quenby& q) {
  // {5}, which is T$(13), is the third coefficient written to follow another term, while {3} is
  // written to open the second polynomial.
  return {q.T_sa(1), q.T_sa(2), q.T_sa(3),  q.T_sa(4), q.T_sa(13), q.T_sa(15),
          q.T_sa(16), q.F_sa(1), q.F_sa(2), q.F_sa(3), q.F_sa(4)};
}

// Suppose T(1..4) = 3,-2,5,4. The rows list 3a-2b,5a+4b, bracket the two polynomials and join them
// with +, remove the brackets as 3a-2b+5a+4b, reorder them as 3a+5a-2b+4b, and collect them into
// 8a+2b.
const StepTable kAddSteps = {
    {false, "Q1　次の2つの式をたしなさい。", 3, Ref::XI1, 0, Ref::YI1, 9, Copy::XY},
    {false, "{1}a{2}b,{3}a{4}b", 0, Ref::XI1, 40, Ref::YI1, 55, Copy::XY},
    {true, "(", 3, Ref::XI1, 40, Ref::YI1, 65, Copy::XY},
    {false, "{1}a{2}b", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, ")+(", 3, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, "{3}a{4}b", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, ")", 3, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {true, "={1}a{2}b{5}a{4}b", 0, Ref::XI1, 16, Ref::YI1, 65, Copy::XY},
    {true, "={1}a{5}a{2}b{4}b", 0, Ref::XI1, 16, Ref::YI1, 65, Copy::XY},
    {true, "={6}{7}", 5, Ref::XI1, 16, Ref::YI1, 65, Copy::XY},
};

const StepTable kAddSummary = {
    {false, "   <式の加法の計算>", 7, Ref::XI1, 0, Ref::YI1, 0, Copy::XY},
    {false, "①　それぞれの式に（　）をつける。", 0, Ref::XI1, 0, Ref::YI1, 60, Copy::XY},
    {false, "②　+ でつなぐ。", 0, Ref::XI1, 0, Ref::YI1, 60, Copy::XY},
    {false, "③　（　）をはずす。", 0, Ref::XI1, 0, Ref::YI1, 60, Copy::XY},
    {false, "④　同類項をまとめる。", 0, Ref::XI1, 0, Ref::YI1, 60, Copy::XY},
};

// Unlike the addition table, it adds a row turning the subtraction into addition of the
// sign-changed subtrahend, given as {5}a{4}b, before the brackets are removed.
const StepTable kSubtractSteps = {
    {false, "Q3 左の式から右の式をひきなさい。", 3, Ref::XI1, 0, Ref::YI1, 0, Copy::XY},
    {false, "{8}a{9}b,{10}a{11}b", 0, Ref::XI1, 40, Ref::YI1, 65, Copy::XY},
    {true, "(", 3, Ref::XI1, 56, Ref::YI1, 65, Copy::XY},
    {false, "{8}a{9}b", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, ")-(", 3, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, "{10}a{11}b", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, ")", 3, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {true, "=(", 0, Ref::XI1, 16, Ref::YI1, 65, Copy::XY},
    {false, "{8}a{9}b)", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, "+", 3, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, "(", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, "{5}a{4}b", 3, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, ")", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {true, "={1}a{2}b{3}a{4}b", 0, Ref::XI1, 16, Ref::YI1, 65, Copy::XY},
    {true, "={1}a{3}a{2}b{4}b", 0, Ref::XI1, 16, Ref::YI1, 65, Copy::XY},
    {true, "={6}{7}", 5, Ref::XI1, 16, Ref::YI1, 65, Copy::XY},
};

const StepTable kSubtractSummary = {
    {false, "   <式の減法の計算>", 7, Ref::XI1, 0, Ref::YI1, 0, Copy::XY},
    {false, "①　それぞれの式に（　）をつける。", 0, Ref::XI1, 0, Ref::YI1, 60, Copy::XY},
    {false, "②　- でつなぐ。", 0, Ref::XI1, 0, Ref::YI1, 60, Copy::XY},
    {false, "③　+ にする。", 3, Ref::XI1, 0, Ref::YI1, 60, Copy::XY},
    {false, "　 ( )の中の項は、", 3, Ref::XI1, 0, Ref::YI1, 60, Copy::XY},
    {false, "　 すべて符号を変える", 3, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
    {false, "④　（　）をはずす。", 0, Ref::XI1, 0, Ref::YI1, 60, Copy::XY},
    {false, "⑤　同類項をまとめる。", 0, Ref::XI1, 0, Ref::YI1, 60, Copy::XY},
};

// An integer from 2 to 9, negated when the coin P comes up 2.
float SignedCoefficient(Quenby& q) {
  // Int(Rnd()*8+2) gives 2..9, so no coefficient here is 0, 1 or -1.
  float c = Int(q.Rnd() * 8 + 2);
  q.P = Int(q.Rnd() * 2 + 1);
  return q.P == 2 ? -c : c;
}

void MakeAddQuestion(Quenby& q) {
  for (int k = 1; k <= 4; ++k) q.T_a(k) = SignedCoefficient(q);
  q.MakeRowSums();
  // A positive third coefficient needs its own plus in T$(13), because it follows the b-term once
  // the brackets are removed.
  if (q.T_a(3) > 0) q.T_sa(13) = "+" + q.T_sa(13);
  // These drop the plus where a term opens a polynomial or the collected result.
  DropPlusOf(q, q.T_sa(1));
  DropPlusOf(q, q.T_sa(3));
  DropPlusOf(q, q.T_sa(5));
  q.MakeRowResult();
}

// The subtrahend always has one negative and one positive coefficient.
void MakeSubtractQuestion(Quenby& q) {
  q.T_a(1) = SignedCoefficient(q);
  q.T_a(2) = SignedCoefficient(q);
  // One coin flip negates exactly one of the two coefficients, so they always have opposite signs.
  q.T_a(3) = Int(q.Rnd() * 8 + 2);
  q.T_a(4) = Int(q.Rnd() * 8 + 2);
  q.P = Int(q.Rnd() * 2 + 1);
  if (q.P == 2) q.T_a(3) = -q.T_a(3);
  else q.T_a(4) = -q.T_a(4);
  // F keeps the subtrahend as given, before the negation below.
  for (int k = 1; k <= 4; ++k) q.F_a(k) = q.T_a(k);
  // Negated so that the sums are T(1)-F(3) and T(2)-F(4). For example, 5a-3b minus 4a-6b gives
  // T(5) = 1 and T(6) = 3, and the result is a+3b.
  q.T_a(3) = -q.T_a(3);
  q.T_a(4) = -q.T_a(4);
  q.MakeRowSums();
  for (int k = 1; k <= 4; ++k) q.F_sa(k) = TermText(q.F_a(k));
  DropPlusOf(q, q.T_sa(1));
  // F$(3) opens the subtrahend, so its plus is dropped.
  DropPlusOf(q, q.F_sa(3));
  DropPlusOf(q, q.T_sa(5));
  DropPlusOf(q, q.F_sa(1));
  q.MakeRowResult();
}

// Holds the layout and number maker for the addition and subtraction drills.
struct RowType {
  float sideX;         // XI of the box erased beside the question
  float questionHigh;  // height of the question box
  void (*make)(Quenby&);
  const StepTable& steps;
  const StepTable& summary;
};

void RunRowType(Quenby& q, const RowType& type) {
  q.Erase(0, 0, 1200, 1300);
  q.RunWorkedExamples([&] {
    // The side box runs from (sideX+16, 9) to (sideX+816, 639). It is cleared before the new
    // numbers are made.
    q.XI = type.sideX, q.YI = 0;
    q.Erase(q.XI + 16, q.YI + 9, q.XI + 16 + 800, q.YI + 9 + 630);
    // This must run before the rows are drawn, because RowArgs reads the texts it sets.
    type.make(q);
    q.XI = 16, q.YI = 18;
    q.XI1 = q.XI + 32, q.YI1 = q.YI + 9;
    q.Erase(q.XI, q.YI, q.XI + 920, q.YI + type.questionHigh);
    q.DrawSteps(type.steps, RowArgs(q));
  });
  // The summary goes at (600, 60) after the last example.
  q.XI1 = 600, q.YI1 = 60;
  q.DrawSteps(type.summary);
}

}  // namespace

// Sums T(5), T(6) of the question's coefficients T(1)..T(4), their number texts, and the
// coefficient texts T$(1)..T$(6).
void Quenby::MakeRowSums() {
  // Copies T(1..6) into T(11..16) before RefreshNumberTexts, so T$(13) and its neighbours hold
  // plain number texts. MakeRowResult later overwrites T$(15) and T$(16).
  T_a(5) = T_a(1) + T_a(3);
  T_a(6) = T_a(2) + T_a(4);
  for (int k = 1; k <= 6; ++k) T_a(10 + k) = T_a(k);
  RefreshNumberTexts();
  for (int k = 1; k <= 6; ++k) T_sa(k) = TermText(T_a(k));
}

// The collected terms T$(15) and T$(16) from T$(5) (plus already dropped) and T$(6).
void Quenby::MakeRowResult() {
  // A zero a-sum leaves the a-term empty.
  T_sa(15) = T_a(5) == 0 ? "" : T_sa(5) + "a";
  if (T_a(6) == 0) {
    T_sa(16) = "";
  } else {
    T_sa(16) = T_sa(6);
    // Its plus is dropped because nothing stands before it.
    if (T_a(5) == 0) DropPlusOf(*this, T_sa(16));  // the b-term stands first
    T_sa(16) += "b";
  }
  if (T_a(5) == 0 && T_a(6) == 0) T_sa(15) = "0";  // both cancel: the result is 0
}

// The addition drill uses the side box at 448 and a question box 408 high.
void Quenby::Chapter3AddRow() { RunRowType(*this, {448, 408, MakeAddQuestion, kAddSteps, kAddSummary}); }

void Quenby::Chapter3SubtractRow() {
  // The subtraction drill uses the side box at 880 and a taller question box of 473, which holds
  // its extra rows.
  RunRowType(*this, {880, 473, MakeSubtractQuestion, kSubtractSteps, kSubtractSummary});
}

}  // namespace quenby
