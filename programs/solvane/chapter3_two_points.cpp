// Chapter 3: the slope from two points with a slope triangle, and the equation from two points
// through the system of the two substituted equations, subtracted in column form.
#include <cmath>
#include <string>

#include "programs/solvane/solvane.h"

namespace solvane {

using namespace plat;
using kit::Copy;
using kit::PadLeft;
using kit::Ref;
using kit::StepTable;

namespace {

// The line through (x1, y1) = (T(2), F(2)) and (x2, y2) = (T(3), F(3)): slope a = T(1) drawn as
// ±(k to k+n-1) and different from FMAESU, which takes it at once; intercept b = F(1) from ±1
// to ±3; x1 = firstX(), x2 from x2From to x2From + x2Count - 1; both y within `limit`. A point
// outside starts the draw again from the slope.
template <typename FirstX>
void DrawTwoPoints(Solvane& s, float slopeCount, float slopeFrom, FirstX firstX, float x2Count, float x2From,
                   float limit) {
  for (;;) {
    s.T_a(1) = s.SignedDraw(slopeCount, slopeFrom, s.P1);
    if (s.T_a(1) == s.FMAESU) continue;
    s.FMAESU = s.T_a(1);
    s.F_a(1) = s.SignedDraw(3, 1, s.P1);
    s.T_a(2) = firstX();
    s.T_a(3) = s.RandomWhole(x2Count, x2From);
    s.F_a(2) = s.T_a(1) * s.T_a(2) + s.F_a(1);
    if (std::fabs(s.F_a(2)) > limit) continue;
    s.F_a(3) = s.T_a(1) * s.T_a(3) + s.F_a(1);
    if (std::fabs(s.F_a(3)) > limit) continue;
    return;
  }
}

// A point of radius 8 labelled with its coordinates: the label's left edge 20 right of the
// point's when x is not positive, its right end 20 left of the point when x is positive.
void LabelledPoint(Solvane& s, float x, float y, const std::string& label, float colour, float nudgeY) {
  s.A_s = label;
  s.MeasureFormula();
  s.XG = x, s.YG = y;
  s.R = 8;
  s.CCC3 = colour;
  s.AAA_s = label;
  s.KASANARIX = x > 0 ? -s.LLT : 20;
  s.KASANARIY = nudgeY;
  s.PlotPoint();
}

// The question of both types, its second point in `secondColour`. {1} T$(2) = x1,
// {2} F$(2) = y1, {3} T$(3) = x2, {4} F$(3) = y2.
StepTable Question(const char* heading, int secondColour, const char* closing) {
  return {
      {false, heading, 7, Ref::XI1, 0, Ref::YI1, 0, Copy::XY},
      {false, "yがxの1次関数で、そのグラフが2点", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
      {false, "({1},{2})", 3, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
      {false, ",", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
      {false, "({3},{4})", secondColour, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
      {false, closing, 0, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
  };
}

const StepTable kAnswerHeading = {
    {false, "<解答>", 3, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
};

// {1}..{4} as the question, {5} F$(12), {6} T$(12), {7} F$(22), {8} T$(22).
const StepTable kSlopeFraction = {
    {true, "({1},{2})と({3},{4})を通るから、傾きは", 0, Ref::XI1, 0, Ref::YI1, 60, Copy::XY},
    {false, "a=ﾀ{4}-{5}/{3}-{6}ﾀ", 3, Ref::XI1, 0, Ref::YI1, 70, Copy::XY},
    {true, "=ﾀ{4}{7}/{3}{8}ﾀ", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
};

// {1} F$(4) the rise, {2} T$(4) the run, {3} T$(1) the slope.
const StepTable kSlopeValue = {
    {false, "=ﾀ{1}/{2}ﾀ", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, "={3}", 5, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
};

// {1}..{4} as the question.
const StepTable kSystemIntro = {
    {true, "求める1次関数の式を", 0, Ref::XI1, 0, Ref::YI1, 70, Copy::XY},
    {false, "y=ax+b", 3, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, "とすると、", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, "({1},{2})と({3},{4})を通るから、", 0, Ref::XI1, 0, Ref::YI1, 60, Copy::XY},
    {false, "x={1},y={2}とx={3},y={4}を代入して、", 3, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
};

// {1} F$(2) = y1, {2} T$(12) the first coefficient, {3} F$(3) = y2, {4} T$(3) = x2.
const StepTable kSystem = {
    {false, "{1}={2}a+b …①", 0, Ref::XI1, 40, Ref::YI1, 50, Copy::XY},
    {false, "{3}={4}a+b …②", 0, Ref::XI1, 40, Ref::YI1, 50, Copy::XY},
};

// From x 760: {1} T$(1), {2} F$(2) = y1, {3} T$(2) = x1, {4} T$(31) a bracketed, {5} T$(5),
// {6} the middle term "=" y1 - a·x1 or nothing, {7} F$(1), {8} F$(11).
const StepTable kBackSubstitution = {
    {true, "a={1} を①に代入して", 3, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
    {true, "{2}={3}*{4}+b", 0, Ref::XI1, 0, Ref::YI1, 60, Copy::XY},
    {true, "{2}={5}+b", 0, Ref::XI1, 0, Ref::YI1, 60, Copy::XY},
    {true, "b", 3, Ref::XI1, 0, Ref::YI1, 60, Copy::XY},
    {false, "{6}", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, "={7}", 3, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {true, "答 y={1}x{8}", 5, Ref::XI1, 0, Ref::YI1, 60, Copy::XY},
};

}  // namespace

void Solvane::SlopeFromTwoPoints() {
  EnterEquationType();
  RunWorkedExamples([&] {
    DrawTwoPoints(*this, 5, 1, [this] { return -RandomWhole(3, 2); }, 5, 2, 10);
    T_a(4) = T_a(3) - T_a(2);
    F_a(4) = F_a(3) - F_a(2);
    T_a(22) = -T_a(2);
    F_a(22) = 0 - F_a(2);
    RefreshNumberTexts();
    F_sa(12) = BracketedText(F_a(2));
    T_sa(12) = BracketedText(T_a(2));
    // y1 subtracted, written as the addition of -y1; a first point on the x axis adds 0.
    F_sa(22) = F_a(2) == 0 ? "+0" : SignedText(F_a(22));
    T_sa(22) = SignedText(T_a(22));

    StartEquationQuestion();
    DrawSteps(Question("Q5　", 5, "を通るとき、この1次関数の傾きを求めなさい。"),
              {T_sa(2), F_sa(2), T_sa(3), F_sa(3)});
    GGX = 800, GGY = 200;
    AA1 = -10, AA2 = 10, BB1 = -10, BB2 = 10;
    BAIX = 1, BAIY = 1;
    SIZE = 20;
    CCC2 = 0;
    NASI = 0;
    DrawCoordinatePlane();
    IROIRO = 3;
    AA = T_a(1), BB = F_a(1);
    CCC3 = 0;
    AAA_s.clear();
    PlotGraph();
    // The first point's label below it on a rising line, above it on a falling one.
    LabelledPoint(*this, T_a(2), F_a(2), "(" + T_sa(2) + "," + F_sa(2) + ")", 3, T_a(1) < 0 ? -20 : 50);
    GX3 = GX, GY3 = GY;
    LabelledPoint(*this, T_a(3), F_a(3), "(" + T_sa(3) + "," + F_sa(3) + ")", 5, -10);
    GX4 = GX, GY4 = GY;
    DrawSteps(kAnswerHeading);

    WaitAnyKey();
    HYOUJI_s = "nn";
    DrawSlopeTriangle();
    DrawSteps(kSlopeFraction, {T_sa(2), F_sa(2), T_sa(3), F_sa(3), F_sa(12), T_sa(12), F_sa(22), T_sa(22)});
    WaitAnyKey();
    HYOUJI_s = "yy";
    DrawSlopeTriangle();
    DrawSteps(kSlopeValue, {F_sa(4), T_sa(4), T_sa(1)});
  });
}

void Solvane::EquationFromTwoPoints() {
  EnterEquationType();
  RunWorkedExamples([&] {
    DrawTwoPoints(*this, 4, 2, [this] { return RandomWhole(2, 1); }, 3, 4, 9);
    T_a(4) = T_a(2) - T_a(3);
    F_a(4) = F_a(2) - F_a(3);
    T_a(5) = T_a(1) * T_a(2);
    T_a(6) = -T_a(5);
    RefreshNumberTexts();
    T_sa(12) = T_a(2) == 1 ? "" : T_sa(2);
    F_sa(11) = SignedText(F_a(1));
    T_sa(6) = SignedText(T_a(6));

    StartEquationQuestion();
    DrawSteps(Question("Q6　", 3, "を通るとき、この1次関数を求めなさい。"), {T_sa(2), F_sa(2), T_sa(3), F_sa(3)});
    DrawSteps(kAnswerHeading);
    DrawSteps(kSystemIntro, {T_sa(2), F_sa(2), T_sa(3), F_sa(3)});

    // The system under its brace; the next block starts 40 right of the second equation.
    WaitAnyKey();
    X = XI1, Y = YI1 + 50;
    HABA = 100;
    CCC1 = 0;
    DrawBrace();
    const float systemTop = YI1;
    DrawSteps(kSystem, {F_sa(2), T_sa(12), F_sa(3), T_sa(3)});
    XI1 = X + 40, YI1 = systemTop;
    DrawStep({true, "①-②", 7, Ref::XI1, 0, Ref::YI1, 50, Copy::None});

    // The two equations again in columns, the second subtracted, with the changed signs.
    WaitAnyKey();
    F_sa(12) = PadLeft(F_sa(2), 2);
    F_sa(13) = PadLeft(F_sa(3), 2);
    T_sa(12) = PadLeft(T_sa(12), 2);
    T_sa(3) = PadLeft(T_sa(3), 2);
    A1_s = F_sa(12) + "=" + T_sa(12) + "a+b";
    A2_s = F_sa(13) + "=" + T_sa(3) + "a+b";
    X = XI1, Y = systemTop + 100;
    TAKASA = 50;
    ENZAN_s = "-";
    CCC2 = 0, CCC1 = 0;
    DrawColumnPair();
    F_sa(33) = F_a(3) > 0 ? "-" : "+";
    F_sa(34) = T_a(3) > 0 ? "-" : "+";
    DrawStep({false, "+ " + F_sa(33) + "  " + F_sa(34) + "  -", 3, Ref::XI1, 0, Ref::Abs, systemTop + 125,
              Copy::None});
    DrawStep({true, PadLeft(F_sa(4), 3) + "=" + T_sa(4) + "a", 0, Ref::XI1, 27, Ref::Abs, systemTop + 200,
              Copy::None});

    WaitAnyKey();
    DS = F_a(4), DB = T_a(4);
    ReduceFraction();
    RAB_sa(2) = A3_s;
    DrawStep({false, "  a=" + RAB_sa(2), 3, Ref::XI1, 0, Ref::Abs, systemTop + 270, Copy::None});

    // Back substitution in a third column.
    XI1 = 760, YI1 = 150;
    T_sa(31) = BracketedText(T_a(1));
    DrawSteps(kBackSubstitution, {T_sa(1), F_sa(2), T_sa(2), T_sa(31), T_sa(5),
                                  F_a(2) == 0 ? "" : "=" + F_sa(2) + T_sa(6), F_sa(1), F_sa(11)});
  });
}

}  // namespace solvane
