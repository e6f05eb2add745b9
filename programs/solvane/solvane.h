// The linear function drill program: start-up, main menu, fraction reducer and its chapters.
#pragma once

#include <initializer_list>
#include <string>

#include "toolkit/lesson.h"

namespace solvane {

// The toolkit's term texts, as the chapters write their numbers.
using kit::BracketedText;
using kit::CoefficientText;
using kit::NumberTextOf;
using kit::SignedCoefficientText;
using kit::SignedText;
using kit::SignedWithZeroText;

class Solvane : public kit::Lesson {
 public:
  using kit::Lesson::Lesson;

  // ---- start-up and main menu ----
  plat::TextArray X_sa, Y_sa, RAB_sa, U_sa, V_sa;
  void MainStartup();
  void MainMenu();

  // ---- fraction reducer ----
  // In: DS, DB. Out: DS, DB reduced (denominator positive), YAK the kind, A2$ the reduced
  // value and A3$ the given fraction "=" the reduced value, X3 and X4 the gcd and lcm.
  float DS = 0, DB = 0, YAK = 0;
  float DS1 = 0, DB1 = 0, YAK1 = 0, E1 = 0, E2 = 0;
  std::string A3_s, DS1_s, DA1_s;
  void ReduceFraction();

  // ---- shared by the chapters ----
  // INT(RND*n + k): a whole number from k to k + n - 1, each equally likely.
  float RandomWhole(float n, float k) { return plat::Int(Rnd() * n + k); }
  // A whole number from k to k + n - 1, made negative when its coin (P or P1), drawn as
  // INT(RND*2 + 1), gives 2.
  float SignedDraw(float n, float k, float& coin) {
    const float v = RandomWhole(n, k);
    coin = RandomWhole(2, 1);
    return coin == 2 ? -v : v;
  }
  // A whole number from 1 to n, made negative when the coin P = INT(RND*2) gives 0: the other
  // coin, which these pages draw with, so that a seed gives the questions it always gave.
  float SignedDrawCoinZero(float n) {
    const float v = RandomWhole(n, 1);
    P = RandomWhole(2, 0);
    return P == 0 ? -v : v;
  }
  float P2 = 0;  // a second coin
  float FMAESU = 0;            // a value of the last question that the next draw must differ from
  float HIDARI = 0, UE = 0;    // top-left of a question box
  std::string F_s;             // F$: a direction word (the array F$() is F_sa)

  // ---- chapter 1: table and rate of change ----
  void Substitute();
  void CompleteTable();
  void TellLinear();
  void RateOfChange();

  // ---- chapter 2: coordinates, points, intercepts, slopes and graphs ----
  void MakeFourPoints();
  void PlotFourPoints(float colour);
  void ReadCoordinates();
  void PlotGivenPoints();
  void NameIntercept();
  void NameSlopeIntercept();
  void EquationFromConditions();
  void WholeSlopeGraphs();
  void FractionSlopeGraphs();

  // ---- chapter 3: finding the equation of a line ----
  void EnterEquationType();
  void StartEquationQuestion();
  void EquationFromWholeGraph();
  void EquationFromFractionGraph();
  void EquationFromSlopeAndPoint();
  void EquationFromInterceptAndPoint();
  void SlopeFromTwoPoints();
  void EquationFromTwoPoints();

  // ---- chapter entries, each runs its item line until its last item ----
  void TableRateChapter();            // 1 table and rate of change
  void SlopeInterceptChapter();       // 2 slope, intercept and graphs
  void FindEquationChapter();         // 3 finding the equation of a line
  void LinearEquationGraphChapter();  // 4 two-variable equations and their graphs
  void SystemGraphChapter();          // 5 systems and graphs
  void ApplicationChapter();          // 6 applications

  // ---- chapter 4: two-variable equations and their graphs ----
  // Type ①: numbers in T() at these places, texts in X$().
  enum PointSlot { kPtA = 1, kPtB, kPtC, kPtX0, kPtY0, kPtOffset, kPtPX, kPtPY, kPtAPX, kPtBPY, kPtSum };
  void MakePointQuestion();
  void PointOnGraph();
  // Types ② and ③: numbers in T(), texts in X$().
  enum SlopeSlot { kSfA = 1, kSfB, kSfC, kSfK, kSfRun, kSfRise };
  void MakeSlopeFormNumbers(bool graphType);
  void SlopeFormQuestion(bool graphType);
  void SlopeAndIntercept();
  void GraphFromEquation();
  // Type ④: numbers in T(), texts in X$().
  enum InterceptSlot { kIcA = 1, kIcS, kIcB, kIcC, kIcP, kIcQ };
  void MakeInterceptNumbers();
  void GraphFromIntercepts();
  // Type ⑤: numbers in T(), texts in X$().
  enum LevelSlot { kLvH = 1, kLvB, kLvV, kLvA, kLvHB, kLvVA, kLvE };
  void MakeLevelLineNumbers();
  void LevelLines();
  // Entry of types ② to ⑤: the page, pen width 5, and the margins kept in U(31), V(31).
  void StartPlaneType(float xi1);
  // The plane from -10 to 10 both ways, 25 to a cell, its top-left at (ggx, ggy); grid 0 for
  // the axes alone.
  void DrawPlaneOfTwenty(float ggx, float ggy, float grid);

  // ---- chapter 5: systems and graphs ----
  // Type ①: numbers in T(), texts in X$().
  enum SystemSlot { kSyX0 = 1, kSyY0, kSyX1, kSyY1, kSyX2, kSyY2, kSyA1, kSyB1, kSyC1, kSyA2, kSyB2, kSyC2 };
  void MakeSystemFromPoints();
  void SystemFromGraph();
  // Type ②: numbers in T(), texts in X$().
  enum CrossingSlot { kCrX0 = 1, kCrY0, kCrM1, kCrM2, kCrK1, kCrK2, kCrDM, kCrDK, kCrM1X0 };
  void MakeCrossingNumbers();
  void CrossingOfLines();
  // The crossing point of both types: x0 from 0 to 6, y0 from 1 to 7, either sign.
  void DrawCrossingPoint(float& x0, float& y0);

  // ---- chapter 6: applications ----
  std::string FU_s, FU2_s;  // walk graph: the sign in front of b, and of b over the common denominator
  float PP = 0, PPX = 0, PPY = 0;  // rectangle demonstration: P's step, and its letter's offset
  void WalkGraphNumbers();
  void WalkGraphProblem();
  void PlotWalk(float ggy);
  void WalkPoint(float t, float d, float r, int colour, const char* label, float dx, float dy);
  void RectangleDemoSetUp();
  void RectangleDemo();
  void RectangleStill();
  void RectangleFigure();
  void EraseRectangleFigure();
  // Area of APD with P on AB (1), BC (2) or CD (3).
  void AreaNumbers(int side);
  void AreaOnSide(int side);
  void AreaFigure(int side);
  void AreaGraphNumbers();
  void AreaGraph();
};

}  // namespace solvane
