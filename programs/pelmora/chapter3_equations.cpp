// Chapter 3: transforming equations. Each type solves a small equation in two letters for one
// of them, a note and a transformation per key press.
#include <array>
#include <utility>

#include "programs/pelmora/pelmora.h"

namespace pelmora {

using namespace plat;
using kit::Copy;
using kit::Ref;
using kit::StepTable;

namespace {

// ① ca-b=r for a. {1} c, {2} r, {3} q = r/c, {4} a, {5} b.
const StepTable kMovingTermSteps = {
    {false, "Q1", 3, Ref::XI0, 0, Ref::YI1, 0, Copy::XY},
    {false, " 次の等式を{4}について解きなさい。", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::None},
    {false, "{1}{4}-{5}={2}", 3, Ref::XI1, 32, Ref::YI1, 60, Copy::Y},
    {true, "-{5} を移項して", 7, Ref::XI1, 36, Ref::YI1, 50, Copy::Y},
    {false, "{1}{4}={2}+{5}", 0, Ref::XI1, 0, Ref::YI1, 50, Copy::Y},
    {true, "両辺を{1} でわって", 7, Ref::XI1, 36, Ref::YI1, 60, Copy::Y},
    {false, "ﾀ{1}{4}/{1}ﾀ=ﾀ{2}+{5}/{1}ﾀ", 0, Ref::XI1, 0, Ref::YI1, 80, Copy::Y},
    {true, "{4}=ﾀ{2}/{1}ﾀ+ﾀ{5}/{1}ﾀ", 0, Ref::XI1, 0, Ref::YI1, 80, Copy::Y},
    {true, "{4}={3}+ﾀ{5}/{1}ﾀ", 5, Ref::XI1, 0, Ref::YI1, 90, Copy::Y},
};

// ② k=tb/(sa) for b. {1} s, {2} t, {3} a, {4} b.
const StepTable kSwappingSteps = {
    {false, "Q2", 3, Ref::XI0, 0, Ref::YI1, 0, Copy::XY},
    {false, " 次の等式を【 】内の文字について解きなさい。", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::None},
    {false, "k=ﾀ{2}{4}/{1}{3}ﾀ 【{4}】", 3, Ref::XI1, 32, Ref::YI1, 70, Copy::Y},
    {true, "両辺をいれかえて", 7, Ref::XI1, 36, Ref::YI1, 70, Copy::Y},
    {true, "ﾀ{2}{4}/{1}{3}ﾀ=k", 0, Ref::XI1, 0, Ref::YI1, 70, Copy::Y},
    {true, "{1}{3}を両辺にかけて", 7, Ref::XI1, 36, Ref::YI1, 70, Copy::Y},
    {true, "{2}{4}={1}{3}k", 0, Ref::XI1, 0, Ref::YI1, 70, Copy::Y},
    {true, "{2}で両辺をわって", 7, Ref::XI1, 36, Ref::YI1, 70, Copy::Y},
    {true, "{4}=ﾀ{1}{3}k/{2}ﾀ", 5, Ref::XI1, 0, Ref::YI1, 70, Copy::Y},
};

// ③ ub=s(a+t) for a. {1} s, {2} t, {3} u, {4} a, {5} b.
const StepTable kBracketSteps = {
    {false, "Q3", 3, Ref::XI0, 0, Ref::YI1, 0, Copy::XY},
    {false, " 次の等式を【 】内の文字について解きなさい。", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::None},
    {false, "{3}{5}={1}({4}+{2}) 【{4}】", 3, Ref::XI1, 32, Ref::YI1, 60, Copy::Y},
    {true, "両辺を入れかえる", 7, Ref::XI1, 36, Ref::YI1, 60, Copy::Y},
    {true, "{1}({4}+{2})={3}{5}", 0, Ref::XI1, 0, Ref::YI1, 60, Copy::Y},
    {true, "{1}でわって", 7, Ref::XI1, 36, Ref::YI1, 60, Copy::Y},
    {true, "{4}+{2}=ﾀ{3}{5}/{1}ﾀ", 0, Ref::XI1, 0, Ref::YI1, 80, Copy::Y},
    {true, "{2}を移項する。", 7, Ref::XI1, 36, Ref::YI1, 60, Copy::Y},
    {true, "{4}=ﾀ{3}{5}/{1}ﾀ-{2}", 5, Ref::XI1, 0, Ref::YI1, 70, Copy::Y},
};

constexpr std::array<std::pair<const char*, const char*>, 3> kMovingTermLetters = {{{"a", "b"}, {"m", "n"}, {"x", "y"}}};
constexpr std::array<std::pair<const char*, const char*>, 3> kLetterPairs = {{{"a", "b"}, {"x", "y"}, {"m", "n"}}};

// The letter pair of types ② and ③ into A1$ and B1$.
void PickLetters(Pelmora& p) {
  p.P = Int(p.Rnd() * 3 + 1);
  const auto& pair = kLetterPairs[static_cast<size_t>(p.P) - 1];
  p.A1_s = pair.first;
  p.B1_s = pair.second;
}

std::vector<std::string> MakeMovingTerm(Pelmora& p) {
  p.T_a(4) = Int(p.Rnd() * 8 + 2);
  p.T_a(6) = Int(p.Rnd() * 2 + 2);
  p.T_a(5) = p.T_a(4) * p.T_a(6);
  p.RefreshNumberTexts();
  p.P = Int(p.Rnd() * 3 + 1);
  const auto& pair = kMovingTermLetters[static_cast<size_t>(p.P) - 1];
  p.X_sa(1) = pair.first;
  p.X_sa(2) = pair.second;
  return {p.T_sa(4), p.T_sa(5), p.T_sa(6), p.X_sa(1), p.X_sa(2)};
}

std::vector<std::string> MakeSwapping(Pelmora& p) {
  p.PickTwoCoefficients(p.T_a(1), p.T_a(2));
  p.RefreshNumberTexts();
  PickLetters(p);
  return {p.T_sa(1), p.T_sa(2), p.A1_s, p.B1_s};
}

std::vector<std::string> MakeBracket(Pelmora& p) {
  p.PickTwoCoefficients(p.T_a(1), p.T_a(3));
  p.T_a(2) = Int(p.Rnd() * 4 + 2);
  p.RefreshNumberTexts();
  PickLetters(p);
  return {p.T_sa(1), p.T_sa(2), p.T_sa(3), p.A1_s, p.B1_s};
}

}  // namespace

void Pelmora::TransformingEquationsChapter() {
  RunItemLine("①移項÷　②入れ換え×　③かっこ　④終了", kit::OnEntry::kNothing, *this,
              {&Pelmora::SolveByMovingTerm, &Pelmora::SolveBySwapping, &Pelmora::SolveWithBracket});
}

void Pelmora::SolveByMovingTerm() { RunEquationType({MakeMovingTerm, kMovingTermSteps}); }
void Pelmora::SolveBySwapping() { RunEquationType({MakeSwapping, kSwappingSteps}); }
void Pelmora::SolveWithBracket() { RunEquationType({MakeBracket, kBracketSteps}); }

void Pelmora::PickTwoCoefficients(float& first, float& second) {
  X_a(1) = 2, X_a(2) = 3, X_a(3) = 5, X_a(4) = 7, X_a(5) = 11;
  P = Int(Rnd() * 4 + 1);
  first = X_a(P);
  for (I = P; I <= 4; ++I) X_a(I) = X_a(I + 1);
  P = Int(Rnd() * 4 + 1);
  second = X_a(P);
}

// The question block erased before every question, from (U(31), V(31)): wide enough for the
// longest instruction (types ② and ③ end near x 862), so the heading is always drawn on a
// clean strip and never over its own earlier copy.
constexpr float kBlockWidth = 840;
constexpr float kBlockHeight = 1300;

void Pelmora::RunEquationType(const EquationType& type) {
  Erase(0, 0, 1320, 1300);
  XI0 = 40;
  U_a(31) = XI0, V_a(31) = 30;
  RunWorkedExamples([&] {
    const std::vector<std::string> args = type.make(*this);
    Erase(U_a(31), V_a(31), U_a(31) + kBlockWidth, V_a(31) + kBlockHeight);
    XI1 = U_a(31) + 80, YI1 = V_a(31);
    DrawSteps(type.steps, args);
  });
}

}  // namespace pelmora
