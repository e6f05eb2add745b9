// The linear function drill program: start-up, main menu, fraction reducer and its chapters.
#pragma once

#include <initializer_list>
#include <string>

#include "toolkit/lesson.h"

namespace solvane {

class Solvane : public kit::Lesson {
 public:
  using kit::Lesson::Lesson;

  // ---- start-up and main menu ----
  plat::NumArray X_a, Y_a, U_a, V_a;
  plat::TextArray X_sa, Y_sa, RAB_sa, U_sa, V_sa;
  void MainStartup();
  void MainMenu();

  // ---- fraction reducer ----
  // In: DS, DB. Out: DS, DB reduced (denominator positive), YAK the kind, A2$ the reduced
  // value and A3$ the given fraction "=" the reduced value, X3 and X4 the gcd and lcm.
  float DS = 0, DB = 0, YAK = 0;
  float DS1 = 0, DB1 = 0, YAK1 = 0, E1 = 0, E2 = 0;
  std::string A3_s, DS1_s, DA1_s, DS_s, DB_s;
  void ReduceFraction();

  // ==== chapters 1 to 3 ====
  // ---- shared by chapters 1 to 3 ----
  using LineType = void (Solvane::*)();
  // Shows a chapter's item line until its last item; item k below it runs types[k - 1].
  void RunLineItems(const char* itemLine, std::initializer_list<LineType> types);
  // Texts of a number: its NumberText; as a coefficient ("" for 1, "-" for -1); as a signed
  // term ("+" in front when positive); bracketed when negative.
  static std::string Plain(float v);
  static std::string Coefficient(float v);
  static std::string Signed(float v);
  static std::string Bracketed(float v);
  // INT(RND*n + k): a whole number from k to k + n - 1, each equally likely.
  float RandomWhole(float n, float k) { return plat::Int(Rnd() * n + k); }
  float P = 0, P2 = 0, Q = 0;  // coins and picks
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
};

}  // namespace solvane
