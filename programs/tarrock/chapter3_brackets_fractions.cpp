// Chapter 3: systems whose second equation holds a bracket or fractional coefficients. The
// left column rewrites ② into an equation ③ with whole coefficients; the solver then solves
// ① and ③ in the right column. A=B=C, the chapter's third type, has its own file.
#include <cmath>
#include <string>
#include <vector>

#include "programs/tarrock/tarrock.h"

namespace tarrock {

using namespace plat;
using kit::Copy;
using kit::Ref;
using kit::Slot;
using kit::StepTable;

namespace {

enum Arg { kHeading = 1, kEq1, kEq2, kStep1, kStep2, kStep3, kStep4 };

// The system with a brace under the heading, ② rewritten into ③ one step per key; the
// rows' y for ② and the steps differ between the two types.
struct RewritePage {
  float steps[4];  // y of the steps of keys 1 to 4
};

const RewritePage kBracketsPage = {{180, 230, 280, 330}};
const RewritePage kFractionsPage = {{200, 270, 340, 390}};

StepTable RewriteSteps(const RewritePage& page) {
  return {
      {false, Slot(kHeading), 7, Ref::Abs, 40, Ref::Abs, 30, Copy::XY},
      {false, Slot(kEq1) + "…①", 0, Ref::Abs, 80, Ref::Abs, 80, Copy::XY},
      {false, Slot(kEq2) + "…②", 0, Ref::Abs, 80, Ref::Abs, 130, Copy::XY},
      {true, Slot(kStep1), 3, Ref::Abs, 40, Ref::Abs, page.steps[0], Copy::XY},
      {true, Slot(kStep2), 0, Ref::Abs, 40, Ref::Abs, page.steps[1], Copy::XY},
      {true, Slot(kStep3), 0, Ref::Abs, 40, Ref::Abs, page.steps[2], Copy::XY},
      {true, Slot(kStep4), 3, Ref::Abs, 40, Ref::Abs, page.steps[3], Copy::XY},
  };
}

// The page: the heading, the brace, the system and the steps of keys 1 to 4 (the brackets
// type adds a line under its fourth step); then, after a key, the solver's column.
void ShowRewrite(Tarrock& t, const RewritePage& page, const std::vector<std::string>& args, const char* fourthTail) {
  t.XI0 = t.XI1 = 40;
  t.YI1 = 30;
  t.Erase(0, 0, 1320, 1300);
  const StepTable steps = RewriteSteps(page);
  t.DrawStep(steps[0], args);
  t.X = 40, t.Y = 80, t.HABA = 100, t.CCC1 = 0;
  t.DrawBrace();
  for (size_t i = 1; i < steps.size(); ++i) t.DrawStep(steps[i], args);
  if (*fourthTail) t.DrawStep({false, fourthTail, 3, Ref::Abs, 40, Ref::Abs, page.steps[3] + 50, Copy::XY});
  t.WaitAnyKey();
  t.SolveInColumn(560, "　", "③");
}

}  // namespace

void Tarrock::VariousSystemsChapter() {
  RunItemLine("①かっこ　②分数　③A=B=C　④終了", kit::OnEntry::kNothing, *this,
              {&Tarrock::BracketsType, &Tarrock::FractionsType, &Tarrock::ChainType});
}

void Tarrock::ClosingNote(float x, float y, const char* first, const char* second, const char* third) {
  WaitAnyKey();
  DrawSteps({
      {false, first, 5, Ref::Abs, x, Ref::Abs, y, Copy::None},
      {false, second, 5, Ref::Abs, x, Ref::Abs, y + 50, Copy::None},
      {false, third, 5, Ref::Abs, x, Ref::Abs, y + 100, Copy::None},
  });
}

// ② is T(1)x + T(2)(T(3)x + y) = T(6): T(3) from 1 to 3, T(2) = U(4), T(4) = T(3)·T(2) the x
// term the bracket gives, T(5) = U(3) and T(1) = T(5) - T(4). Collected, it is ③ = the
// system's second equation.
void Tarrock::BracketsType() {
  Erase(0, 0, 1600, 1800);
  NO = 0;
  RunWorkedExamples([&] {
    MakeIntegerSystem();
    T_a(3) = Int(Rnd() * 3 + 1);
    T_a(2) = U_a(4);
    T_a(4) = T_a(3) * T_a(2);
    T_a(5) = U_a(3);
    T_a(1) = T_a(5) - T_a(4);
    T_a(6) = V_a(2);
    T_a(11) = U_a(1), T_a(12) = U_a(2), T_a(13) = V_a(1);
    RefreshNumberTexts();
    if (T_a(1) == 1) T_sa(1).clear();  // 0 and -1 keep their digits
    if (T_a(3) == 1) T_sa(3).clear();
    for (int i : {2, 4, 12})
      if (T_a(i) > 0) T_sa(i) = "+" + T_sa(i);
    const std::vector<std::string> args = {
        "例1　次の連立方程式を解きなさい。",
        T_sa(11) + "x" + T_sa(12) + "y=" + T_sa(13),
        T_sa(1) + "x" + T_sa(2) + "(" + T_sa(3) + "x+y)=" + T_sa(6),
        "②を整理すると",
        T_sa(1) + "x" + T_sa(4) + "x" + T_sa(2) + "y=" + T_sa(6),
        T_sa(5) + "x" + T_sa(2) + "y=" + T_sa(6) + "…③",
        "③を使って",
    };
    ShowRewrite(*this, kBracketsPage, args, "連立方程式をつくると");
    NO = NO + 1;
  });
  ClosingNote(76, YI1 - 100, "かっこのある連立方程式は、", "かっこをはずし、", "整理してから解く。");
}

// ② is (±1/m4)x ± (1/m3)y = V(2)/(m3·m4), with m3, m4 the magnitudes of U(3), U(4) and the
// signs theirs: times T(5) = m3·m4 it is ③ = the system's second equation.
void Tarrock::FractionsType() {
  Erase(0, 0, 1600, 1800);
  NO = 0;
  RunWorkedExamples([&] {
    MakeIntegerSystem();
    const float m3 = std::fabs(U_a(3)), m4 = std::fabs(U_a(4));
    DS = 1, DB = m4;
    ReduceFraction();
    RAB_sa(1) = U_a(3) < 0 ? "-" + A2_s : A2_s;
    DS = 1, DB = m3;
    ReduceFraction();
    RAB_sa(2) = (U_a(4) > 0 ? "+" : "-") + A2_s;
    T_a(5) = m3 * m4;
    if (V_a(2) == 0) {
      RAB_sa(3) = "0";
    } else {
      DS = V_a(2), DB = T_a(5);
      ReduceFraction();
      RAB_sa(3) = A2_s;
    }
    T_a(1) = U_a(3), T_a(2) = U_a(4), T_a(3) = V_a(2);
    T_a(11) = U_a(1), T_a(12) = U_a(2), T_a(13) = V_a(1);
    RefreshNumberTexts();
    for (int i : {2, 12})
      if (T_a(i) > 0) T_sa(i) = "+" + T_sa(i);
    const std::vector<std::string> args = {
        "例2　次の連立方程式を解きなさい。",
        T_sa(11) + "x" + T_sa(12) + "y=" + T_sa(13),
        RAB_sa(1) + "x" + RAB_sa(2) + "y=" + RAB_sa(3),
        "②の両辺に" + T_sa(5) + "をかけて",
        RAB_sa(1) + "x*" + T_sa(5) + RAB_sa(2) + "y*" + T_sa(5) + "=" + RAB_sa(3) + "*" + T_sa(5),
        T_sa(1) + "x" + T_sa(2) + "y=" + T_sa(3) + "…③",
        "①,③を使うと",
    };
    ShowRewrite(*this, kFractionsPage, args, "");
    NO = NO + 1;
  });
  ClosingNote(40, YI1 - 100, "係数が分数や小数の場合は、", "係数が全部整数になるように", "変形してから解く。");
}

}  // namespace tarrock
