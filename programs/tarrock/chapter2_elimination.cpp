// Chapter 2: worked examples of solving a system by elimination (equal or opposite
// coefficients, one equation multiplied first, a general system) and, in its own file, by
// substitution. The solver shows each system beside its label and reveals the steps.
#include <cmath>

#include "programs/tarrock/tarrock.h"

namespace tarrock {

using namespace plat;
using kit::Copy;
using kit::Ref;
using kit::StepTable;

namespace {

struct EliminationKind {
  const char* label;
  int headingColour;
  float left;  // XI0: the solver's column
};

const EliminationKind kKinds[] = {
    {"例1　", 3, 560},
    {"例2　", 3, 560},
    {"例3　", 7, 480},
};

// The statements of the method shown on leaving types ① and ②, on the left under the heading.
const StepTable kAddSubtractNote = {
    {false, "加減法", 5, Ref::Abs, 40, Ref::Abs, 210, Copy::None},
    {false, "左辺どうし、右辺どうしを", 3, Ref::Abs, 40, Ref::Abs, 260, Copy::None},
    {false, "それぞれ、たすかひくかして、", 3, Ref::Abs, 40, Ref::Abs, 310, Copy::None},
    {false, "1つの文字を消去する。", 3, Ref::Abs, 40, Ref::Abs, 360, Copy::None},
};

const StepTable kMultipleNote = {
    {false, "加減法", 5, Ref::Abs, 40, Ref::Abs, 210, Copy::None},
    {false, "どちらかの文字の係数の絶対値", 0, Ref::Abs, 40, Ref::Abs, 260, Copy::None},
    {false, "をそろえ、左辺どうし、", 0, Ref::Abs, 40, Ref::Abs, 310, Copy::None},
    {false, "右辺どうしをそれぞれ、", 0, Ref::Abs, 40, Ref::Abs, 360, Copy::None},
    {false, "たすかひくかして、", 0, Ref::Abs, 40, Ref::Abs, 410, Copy::None},
    {false, "1つの文字を消去する方法", 0, Ref::Abs, 40, Ref::Abs, 460, Copy::None},
};

}  // namespace

void Tarrock::SolvingMethodsChapter() {
  const kit::ItemEntry entries[] = {
      [this] { EliminationType(1); },
      [this] { EliminationType(2); },
      [this] { EliminationType(3); },
      [this] { SubstitutionType(); },
  };
  RunItemLine("①たすひく　②加減倍数　③加減一般　④代入　⑤終了", kit::OnEntry::kClearWorkArea, entries);
}

void Tarrock::EliminationType(int type) {
  const EliminationKind& kind = kKinds[type - 1];
  Erase(0, 0, 1600, 1800);
  NO = 0;
  RunWorkedExamples([&] {
    if (type == 1) DrawEqualCoefficientSystem();
    else if (type == 2) DrawMultipleSystem();
    else MakeIntegerSystem();
    Erase(0, 0, 1320, 1300);
    DrawStep({false, "連立方程式を解きなさい。", kind.headingColour, Ref::Abs, 40, Ref::Abs, 30, Copy::None});
    NASI = 0;
    SolveInColumn(kind.left, kind.label, "");
    NO = NO + 1;
  });
  if (type == 1) {
    WaitAnyKey();
    DrawSteps(kAddSubtractNote);
  } else if (type == 2) {
    DrawSteps(kMultipleNote);
  }
}

void Tarrock::SolveInColumn(float left, const std::string& label, const std::string& second) {
  XI0 = left;
  XI1 = XI0 + 81;
  YI1 = 30;
  DrawStep({false, label, 3, Ref::XI0, 0, Ref::YI1, 0, Copy::XY});
  SETU = 1;
  M1_s.clear();
  M2_s = second;
  SolveByElimination();
  SETU = 0;
}

// Three magnitudes from the pool's first places for U(1), U(2), U(4); U(3) is U(1) in an even
// example of the visit and -U(1) in an odd one, so the equations are subtracted, then added.
void Tarrock::DrawEqualCoefficientSystem() {
  do {
    DrawSolution();
    FillPool();
    U_a(1) = PickFromPool(5);
    SignCoin(U_a(1));
    U_a(2) = PickFromPool(4);
    SignCoin(U_a(2));
    U_a(4) = PickFromPool(3);
    SignCoin(U_a(4));
    U_a(3) = FloorMod(NO, 2) == 0 ? U_a(1) : -U_a(1);
    ArrangeSystem();
  } while (!MakeRightSides());
}

// The x coefficients 1 or 2 and m times that (m from 2 to 4), the y coefficients 3 to 5 and
// m times that less 3, which is made one less again when it would be a smaller multiple of
// the first: only one equation needs multiplying, by m.
void Tarrock::DrawMultipleSystem() {
  do {
    DrawSolution();
    U_a(1) = Int(Rnd() * 2 + 1);
    SignCoin(U_a(1));
    const float m = Int(Rnd() * 3 + 2);
    U_a(3) = m * U_a(1);
    SignCoin(U_a(3));
    U_a(2) = Int(Rnd() * 3 + 3);
    SignCoin(U_a(2));
    U_a(4) = m * U_a(2) - 3;
    SignCoin(U_a(4));
    const float b1 = std::fabs(U_a(2)), b2 = std::fabs(U_a(4));
    if (Divides(b1, b2) && Div(b2, b1) < m) U_a(4) = U_a(4) - 1;
    ArrangeSystem();
  } while (!MakeRightSides());
}

}  // namespace tarrock
