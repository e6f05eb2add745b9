// Chapter 2, first types: reading the coordinates of four lettered points, plotting four given
// points, and naming the intercept of a linear function.
#include <string>

#include "programs/solvane/solvane.h"

namespace solvane {

using namespace plat;
using kit::Copy;
using kit::Ref;
using kit::StepTable;

namespace {

const char kItemLine[] = "①座標　②点　③切片　④傾き　⑤1次関数の式　⑥整数グラフ　⑦分数グラフ　⑧終了";

// The plane of both point types: x and y from -10 to 10, 30 units a cell, the grid on; its
// origin lies at (820, 330).
void PointPlane(Solvane& s) {
  s.GGX = 520, s.GGY = 30;
  s.AA1 = -10, s.AA2 = 10, s.BB1 = -10, s.BB2 = 10;
  s.BAIX = 1, s.BAIY = 1;
  s.SIZE = 30;
  s.CCC2 = 1;
  s.DrawCoordinatePlane();
}

// The coordinate texts in letter order, the first 80 below the question and each next one 60
// lower; with a key before each when `stepped`.
void CoordinateLines(Solvane& s, float colour, bool stepped) {
  static const char* const kLetters[] = {"A", "B", "C", "D"};
  float below = 80;
  for (const char* letter : kLetters) {
    int point = 1;
    while (s.T_sa(10 + point) != letter) ++point;
    s.DrawStep({stepped, s.X_sa(point), static_cast<int>(colour), Ref::XI1, 0, Ref::YI1, below, Copy::XY});
    below = 60;
  }
}

const StepTable kInterceptSteps = {
    {false, "問 1次関数 y={1}x{2}　で", 0, Ref::XI0, 0, Ref::YI1, 0, Copy::XY},
    {false, "切片をいいなさい。", 0, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
    {true, "切片…", 3, Ref::XI1, 0, Ref::YI1, 80, Copy::XY},
    {false, "{3}", 5, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
};

}  // namespace

void Solvane::SlopeInterceptChapter() {
  RunItemLine(kItemLine, kit::OnEntry::kClearWorkArea, *this,
              {&Solvane::ReadCoordinates, &Solvane::PlotGivenPoints, &Solvane::NameIntercept,
               &Solvane::NameSlopeIntercept, &Solvane::EquationFromConditions, &Solvane::WholeSlopeGraphs,
               &Solvane::FractionSlopeGraphs});
}

// Point i is (T(i), F(i)), one in each quadrant in the order I, II, III, IV; its letter is
// T$(10+i), dealt at random from A to D; X$(i) is its coordinate text, such as A(3,-5).
void Solvane::MakeFourPoints() {
  T_a(1) = RandomWhole(9, 1), F_a(1) = RandomWhole(9, 1);
  T_a(2) = -RandomWhole(9, 1), F_a(2) = RandomWhole(9, 1);
  T_a(3) = -RandomWhole(9, 1), F_a(3) = -RandomWhole(9, 1);
  T_a(4) = RandomWhole(9, 1), F_a(4) = -RandomWhole(9, 1);
  RefreshNumberTexts();
  Y_sa(1) = "A", Y_sa(2) = "B", Y_sa(3) = "C", Y_sa(4) = "D";
  for (int i = 1; i <= 3; ++i) {
    P = RandomWhole(static_cast<float>(5 - i), 1);
    T_sa(10 + i) = Y_sa(P);
    for (int j = static_cast<int>(P); j <= 4 - i; ++j) Y_sa(j) = Y_sa(j + 1);
  }
  T_sa(14) = Y_sa(1);
  for (int i = 1; i <= 4; ++i) X_sa(i) = T_sa(10 + i) + "(" + T_sa(i) + "," + F_sa(i) + ")";
}

// The four points as discs of radius 10 with their letters, which stand 2 to the right of and
// 50 above each centre.
void Solvane::PlotFourPoints(float colour) {
  for (int i = 1; i <= 4; ++i) {
    XG = T_a(i), YG = F_a(i);
    R = 10;
    CCC3 = colour;
    AAA_s = T_sa(10 + i);
    KASANARIX = 22, KASANARIY = -10;
    PlotPoint();
  }
}

void Solvane::ReadCoordinates() {
  Erase(0, 0, 1760, 1300);
  RunWorkedExamples([&] {
    MakeFourPoints();
    Erase(0, 0, 1760, 1800);
    XI1 = 88, YI1 = 30;
    DrawStep({false, "次の点の座標をいいなさい。", 0, Ref::XI1, -44, Ref::YI1, 0, Copy::XY});
    PointPlane(*this);
    PlotFourPoints(3);
    CoordinateLines(*this, 5, true);
  });
}

void Solvane::PlotGivenPoints() {
  Erase(0, 0, 1760, 1300);
  RunWorkedExamples([&] {
    MakeFourPoints();
    Erase(0, 0, 1760, 1800);
    XI1 = 88, YI1 = 30;
    DrawStep({false, "次の点を図に示しなさい。", 0, Ref::XI1, -44, Ref::YI1, 0, Copy::XY});
    PointPlane(*this);
    CoordinateLines(*this, 3, false);
    WaitAnyKey();
    PlotFourPoints(5);
  });
}

void Solvane::NameIntercept() {
  Erase(0, 0, 1760, 1300);
  HIDARI = 80, UE = 30;
  rt.SetDrawWidth(5);
  RunWorkedExamples([&] {
    for (int i = 1; i <= 2; ++i) {
      T_a(i) = RandomWhole(5, 1);
      P = RandomWhole(2, 1);
      if (P == 2) T_a(i) = -T_a(i);
    }
    RefreshNumberTexts();
    T_sa(11) = CoefficientText(T_a(1));
    T_sa(12) = SignedText(T_a(2));
    XI0 = 80, XI1 = 116, YI1 = 30;
    Erase(HIDARI, UE, HIDARI + 600, UE + 300);
    DrawSteps(kInterceptSteps, {T_sa(11), T_sa(12), T_sa(2)});
  });
}

}  // namespace solvane
