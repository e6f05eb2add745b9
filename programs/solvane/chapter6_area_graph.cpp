// Chapter 6, type ⑥: the graph of the area of triangle APD as P runs along AB, BC and CD, drawn
// piece by piece, and the two distances at which the area takes a stated value.
#include "programs/solvane/solvane.h"

namespace solvane {

using namespace plat;
using kit::Copy;
using kit::Ref;
using kit::StepTable;

namespace {

// Texts: 1 T$(2), 2 F$(1), 3 F$(2), 4 F$(3), 5 F$(4), 6 F$(5), 7 T$(10), 8 F$(10), 9 F$(11).
const StepTable kPieces = {
    {false, "①～③の場合をグラフに表そう。", 7, Ref::XI0, 0, Ref::YI1, 0, Copy::XY},
    {false, "①AB上", 0, Ref::XI0, 0, Ref::YI1, 50, Copy::XY},
    {false, "y={1}x(0≦x≦{2})", 3, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, "②BC上", 0, Ref::XI0, 0, Ref::YI1, 50, Copy::XY},
    {false, "y={4}({2}≦x≦{3})", 3, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, "③CD上", 0, Ref::XI0, 0, Ref::YI1, 50, Copy::XY},
    {false, "y=-{1}x+{6}({3}≦x≦{5})", 3, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
};

const StepTable kFirstPiece = {
    {true, "①", 3, Ref::XI0, 0, Ref::YI1, 60, Copy::XY},
    {false, "x={2} のとき y={4} だから", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
};
const StepTable kJoinOA = {{true, "点Oと点Aを結ぶ。", 3, Ref::XI1, 0, Ref::YI1, 50, Copy::XY}};
const StepTable kSecondPiece = {
    {true, "②", 3, Ref::XI0, 0, Ref::YI1, 50, Copy::XY},
    {false, "x={3} のとき y={4} だから", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
};
const StepTable kJoinAB = {{true, "点Aと点Bを結ぶ。", 3, Ref::XI1, 0, Ref::YI1, 50, Copy::XY}};
const StepTable kThirdPiece = {
    {true, "③", 3, Ref::XI0, 0, Ref::YI1, 50, Copy::XY},
    {false, "x={5} のとき y=0 だから", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
};
const StepTable kJoinBC = {{true, "点Bと点Cを結ぶ。", 3, Ref::XI1, 0, Ref::YI1, 50, Copy::XY}};
const StepTable kQuestion = {
    {true, "△APDの面積が{7}cm^2 となるのは、点PがAから何cm動いたときですか？", 7, Ref::XI0, 0, Ref::YI1, 70,
     Copy::XY},
};
const StepTable kAnswer = {{true, "{8}cmと{9}cm", 5, Ref::XI1, 400, Ref::YI1, 50, Copy::XY}};

}  // namespace

void Solvane::AreaGraphNumbers() {
  T_a(1) = 2 * Int(Rnd() * 2 + 2);
  F_a(1) = 2 * Int(Rnd() * 2 + 1) + 1;
  T_a(2) = Div(T_a(1), 2);
  F_a(2) = T_a(1) + F_a(1);
  F_a(3) = Div(T_a(1) * F_a(1), 2);
  F_a(4) = F_a(2) + F_a(1);
  F_a(5) = T_a(2) * F_a(4);
  // The stated area stays below the plateau, so its line meets the graph twice.
  F_a(10) = Int(Rnd() * 4 + 1);
  if (F_a(10) >= F_a(1)) F_a(10) = F_a(1) - 1;
  T_a(10) = T_a(2) * F_a(10);
  F_a(11) = F_a(4) - F_a(10);
  RefreshNumberTexts();
}

void Solvane::AreaGraph() {
  // A point of the graph, lettered and raised 20; its position goes to X(k), Y(k).
  auto point = [this](int k, float x, float y, float r, int colour, const char* label, float dx) {
    XG = x, YG = y;
    R = r, CCC3 = static_cast<float>(colour);
    AAA_s = label;
    KASANARIX = dx, KASANARIY = label[0] ? -20 : 0;
    PlotPoint();
    X_a(k) = GX, Y_a(k) = GY;
  };
  auto segment = [this](int from, int to, int colour) {
    rt.Line(X_a(from), Y_a(from), X_a(to), Y_a(to), colour);
  };
  RunWorkedExamples([&] {
    Erase(0, 0, 1320, 1300);
    AreaGraphNumbers();
    XI0 = 40, XI1 = XI0 + 36, YI1 = 30;
    rt.SetDrawWidth(5);
    const std::vector<std::string> texts = {T_sa(2), F_sa(1), F_sa(2),  F_sa(3), F_sa(4),
                                            F_sa(5), T_sa(10), F_sa(10), F_sa(11)};
    DrawSteps(kPieces, texts);

    GGX = 684, GGY = 50;
    AA1 = 0, AA2 = 17, BB1 = 0, BB2 = 16;
    BAIX = 1, BAIY = 1;
    SIZE = 30, CCC2 = 14, NASI = 0;
    DrawCoordinatePlane();
    // The units of both axes, in the plane's font.
    rt.SetFontSize(SIZE1);
    rt.Text(GX2 - 1.5f * SIZE1, GY0 + 4, "㎝", 2, 1, 0);
    rt.Text(GX0 - 70, GY1 - 16, "㎝", 2, 1, 0);
    rt.SetFontSize(16);
    rt.Text(GX0 - 16, GY1 - 28, "2", 2, 2, 0);

    DrawSteps(kFirstPiece, texts);
    point(1, 0, 0, 8, 7, "", 0);
    point(2, F_a(1), F_a(3), 8, 7, "A", 0);
    DrawSteps(kJoinOA, texts);
    rt.SetDrawWidth(8);
    segment(1, 2, 3);
    DrawSteps(kSecondPiece, texts);
    point(3, F_a(2), F_a(3), 8, 7, "B", 0);
    DrawSteps(kJoinAB, texts);
    segment(2, 3, 3);
    DrawSteps(kThirdPiece, texts);
    point(4, F_a(4), 0, 8, 7, "C", 20);
    DrawSteps(kJoinBC, texts);
    segment(3, 4, 3);
    DrawSteps(kQuestion, texts);

    // The stated area as a line across the plane.
    WaitAnyKey();
    point(5, 0, T_a(10), 0.5f, 5, "", 0);
    point(6, 17, T_a(10), 0.5f, 5, "", 0);
    segment(5, 6, 5);
    rt.SetDrawWidth(5);
    DrawSteps(kAnswer, texts);
  });
}

}  // namespace solvane
