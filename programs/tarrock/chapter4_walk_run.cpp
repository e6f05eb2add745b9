// Chapter 4, type ②: walking and then running to the station. The question takes 47 keys:
//   keys  1-10  the route diagram in the left column (kRoute)
//   keys 11-21  the distance-speed-time table under it (kWalkTable)
//   keys 22-29  the two equations in the right column, the time equation cleared (kEquations)
//   key  30     the equations moved to the left column, the solver's system on the right
//   keys 31-45  the solver's steps
//   keys 46-47  the check sentence, then the answer.
// In the texts of the tables, {n} stands for T$(n).
#include <string>
#include <vector>

#include "programs/tarrock/tarrock.h"

namespace tarrock {

using namespace plat;
using kit::Copy;
using kit::Ref;
using kit::StepTable;

namespace {

enum class Mark { kErase, kText, kLine, kDisc, kArc };

struct RouteMark {
  int key;
  Mark mark;
  float x0, y0, x1, y1;  // erase: the box; text: its pen; line, arc: its ends; disc: its centre and radius (x1)
  int colour;            // of a text, line or disc; of an arc's dots
  const char* text;      // a text, or an arc's label ("" for none)
  float side = 0;        // arc: -1 above the route, 1 below
  float height = 0;
  float step = 0;        // arc: degrees between dots
  int labelColour = 0;
  float nudge = 0;       // arc: its label moved right
};

// Home at x 76, the turn from walking to running at 266, the station at 570, all on y 230.
const RouteMark kRoute[] = {
    {1, Mark::kErase, 0, 0, 680, 1800, 15, ""},
    {2, Mark::kText, 40, 80, 0, 0, 0, "10時"},
    {2, Mark::kText, 36, 206, 0, 0, 0, "家"},
    {2, Mark::kText, 574, 206, 0, 0, 0, "駅"},
    {2, Mark::kLine, 76, 230, 570, 230, 0, ""},
    {2, Mark::kArc, 76, 230, 570, 230, 0, "{6}m", -1, 90, 3, 0},
    {3, Mark::kText, 96, 230, 0, 0, 0, "毎分{1}m"},
    {4, Mark::kDisc, 266, 230, 6, 0, 0, ""},
    {4, Mark::kLine, 76, 230, 266, 230, 0, ""},
    {4, Mark::kLine, 266, 230, 570, 230, 3, ""},
    {4, Mark::kText, 304, 230, 0, 0, 3, "毎分{2}m"},
    {5, Mark::kText, 382, 60, 0, 0, 0, "10時{5}分"},
    {6, Mark::kArc, 76, 230, 266, 230, 0, "xm", -1, 20, 5, 5},
    {6, Mark::kArc, 266, 230, 570, 230, 0, "ym", -1, 20, 5, 5},
    {7, Mark::kArc, 76, 230, 570, 230, 0, "{5}分", 1, 90, 3, 0},
    {8, Mark::kArc, 76, 230, 266, 230, 7, "", 1, 60, 5, 0},
    {8, Mark::kArc, 266, 230, 570, 230, 7, "", 1, 60, 5, 0},
    {9, Mark::kArc, 76, 230, 266, 230, 7, "ﾀx/{1}ﾀ分", 1, 60, 5, 5},
    {10, Mark::kArc, 266, 230, 570, 230, 7, "ﾀy/{2}ﾀ分", 1, 60, 5, 5, 40},
};

const Tarrock::WordTable kWalkTable = {
    40, 228, {268, 382, 496}, 114,
    {{400, 50, "", {"歩き", "走り", "全体"}},
     {450, 50, "道のり(m)", {"x", "y", "{6}"}},
     {500, 50, "速さ(m／分)", {"{1}", "{2}", "／"}},
     {550, 70, "時間(分)", {"ﾀx/{1}ﾀ", "ﾀy/{2}ﾀ", "{5}"}}},
};

const StepTable kProblem = {
    {false, "例2 ", 3, Ref::Abs, 680, Ref::Abs, 30, Copy::XY},
    {false, "Aさんは10時に家を出発して、", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, "{6}mはなれた駅に向かいました。", 0, Ref::Abs, 680, Ref::Abs, 80, Copy::XY},
    {false, "はじめは分速{1}mで歩き、途中から", 0, Ref::Abs, 680, Ref::Abs, 130, Copy::XY},
    {false, "分速{2}mで走りました。駅に10時", 0, Ref::Abs, 680, Ref::Abs, 180, Copy::XY},
    {false, "{5}分に着いたとき、歩いた道のりと", 0, Ref::Abs, 680, Ref::Abs, 230, Copy::XY},
    {false, "走った道のりは何mですか。", 0, Ref::Abs, 680, Ref::Abs, 280, Copy::XY},
};

// From the column's left edge XI0; the first two lines come with the key that clears the column.
const StepTable kEquations = {
    {false, "歩いた道のりをxm,", 7, Ref::XI0, 0, Ref::Abs, 30, Copy::XY},
    {false, "走った道のりをymとすると、", 7, Ref::XI0, 0, Ref::Abs, 80, Copy::XY},
    {true, "道のりの関係から", 0, Ref::XI0, 0, Ref::Abs, 130, Copy::XY},
    {true, "x+y={6}…①", 3, Ref::XI0, 0, Ref::Abs, 180, Copy::XY},
    {true, "時間の関係から", 0, Ref::XI0, 0, Ref::Abs, 230, Copy::XY},
    {true, "ﾀx/{1}ﾀ+ﾀy/{2}ﾀ={5}…②", 3, Ref::XI0, 0, Ref::Abs, 280, Copy::XY},
    {true, "②の分母をはらって", 0, Ref::XI0, 0, Ref::Abs, 340, Copy::XY},
    {true, "{7}(ﾀx/{1}ﾀ+ﾀy/{2}ﾀ)={7}*{5}", 0, Ref::XI0, 0, Ref::Abs, 390, Copy::XY},
    {true, "{8}x+{9}y={10}…③", 3, Ref::XI0, 0, Ref::Abs, 460, Copy::XY},
};

StepTable WithoutKeys(StepTable table) {
  for (kit::Step& step : table) step.keyFirst = false;
  return table;
}

void DrawMark(Tarrock& t, const RouteMark& m, const std::vector<std::string>& texts) {
  switch (m.mark) {
    case Mark::kErase:
      t.Erase(m.x0, m.y0, m.x1, m.y1);
      break;
    case Mark::kText:
      t.DrawStep({false, m.text, m.colour, Ref::Abs, m.x0, Ref::Abs, m.y0, Copy::None}, texts);
      break;
    case Mark::kLine:
      t.rt.Line(m.x0, m.y0, m.x1, m.y1, m.colour);
      break;
    case Mark::kDisc:
      t.rt.Disc(m.x0, m.y0, m.x1, m.colour);
      break;
    case Mark::kArc:
      t.ZX0 = m.x0, t.ZY0 = m.y0, t.ZX1 = m.x1, t.ZY1 = m.y1;
      t.HOUKOU = m.side, t.TAKASA = m.height, t.HABA = m.step;
      t.CCC2 = static_cast<float>(m.colour);
      t.CCC1 = static_cast<float>(m.labelColour);
      t.AAA_s = kit::FillStepText(m.text, texts);
      t.AAAX = m.nudge;
      t.DrawDottedArc();
      break;
  }
}

}  // namespace

// Walking T(1) (40 to 70) metres a minute for T(3) minutes, then running T(2) (80 to 100) for
// T(4): X and Y metres, T(6) in all, arriving T(5) minutes after 10 o'clock. ② x/T(1) + y/T(2)
// = T(5) times T(7), the speeds' least common multiple, is ③ T(8)x + T(9)y = T(10).
void Tarrock::WalkRunType() {
  MIGI = 680, HIDARI = 40;
  rt.SetDrawWidth(5);
  Erase(0, 0, 1600, 1800);
  NO = 0;
  RunWorkedExamples([&] {
    T_a(1) = 10 * Int(Rnd() * 4 + 4);
    T_a(2) = 10 * Int(Rnd() * 3 + 8);
    if (T_a(1) == 70 && T_a(2) == 80) T_a(1) = 50;
    T_a(3) = Int(Rnd() * 4 + 8);
    T_a(4) = Int(Rnd() * 4 + 6);
    T_a(5) = T_a(3) + T_a(4);
    X = T_a(1) * T_a(3);
    Y = T_a(2) * T_a(4);
    T_a(6) = X + Y;
    DSM1 = 1, DBM1 = T_a(1), DSM2 = 1, DBM2 = T_a(2);
    AddFractions();
    T_a(7) = DB, T_a(8) = DS1, T_a(9) = DS2;
    T_a(10) = T_a(7) * T_a(5);
    U_a(1) = 1, U_a(2) = 1, U_a(3) = T_a(8), U_a(4) = T_a(9);
    V_a(1) = T_a(6), V_a(2) = T_a(10);
    RefreshNumberTexts();
    if (T_a(8) == 1) T_sa(8).clear();
    if (T_a(9) == 1) T_sa(9).clear();
    const std::vector<std::string> texts = NumberTexts(10);

    XI0 = MIGI;
    XI1 = XI0 + 81;
    YI1 = 30;
    Erase(MIGI, 0, MIGI + 1600, 1800);
    DrawSteps(kProblem, texts);

    // Keys 1 to 10: the route.
    int key = 0;
    for (const RouteMark& m : kRoute) {
      for (; key < m.key; ++key) WaitAnyKey();
      if (m.mark == Mark::kErase) XI0 = XI1 = HIDARI, YI1 = 30;
      DrawMark(*this, m, texts);
    }
    // Keys 11 to 21: the table.
    RevealTable(kWalkTable, texts);
    // Keys 22 to 29: the equations on the right.
    WaitAnyKey();
    XI0 = XI1 = MIGI;
    YI1 = 30;
    Erase(MIGI, 0, 3200, 1800);
    DrawSteps(kEquations, texts);
    // Key 30: the equations on the left, the solver on the right.
    WaitAnyKey();
    XI0 = XI1 = HIDARI;
    YI1 = 30;
    Erase(HIDARI, 0, MIGI, 1800);
    DrawSteps(WithoutKeys(kEquations), texts);
    Erase(MIGI, 0, 2000, 1300);
    NASI = 1;
    SolveInColumn(MIGI, "式　", "③");
    NASI = 0;
    // Keys 46 and 47: the check on the solver's last line, the answer on the left.
    DrawSteps({
        {true, "これらは問題に適している。", 0, Ref::Abs, 680, Ref::YI1, 0, Copy::XY},
        {true, "答　歩いた道のり" + TX_s + "m", 5, Ref::Abs, 40, Ref::YI1, -20, Copy::XY},
        {false, "走った道のり" + TY_s + "m", 5, Ref::Abs, 116, Ref::YI1, 50, Copy::XY},
    });
    NO = NO + 1;
  });
}

}  // namespace tarrock
