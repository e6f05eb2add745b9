// The linear function drill program: start-up, main menu, fraction reducer and its chapters.
#pragma once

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

  // ---- chapter entries, each runs its item line until its last item ----
  void TableRateChapter();            // 1 table and rate of change
  void SlopeInterceptChapter();       // 2 slope, intercept and graphs
  void FindEquationChapter();         // 3 finding the equation of a line
  void LinearEquationGraphChapter();  // 4 two-variable equations and their graphs
  void SystemGraphChapter();          // 5 systems and graphs
  void ApplicationChapter();          // 6 applications
};

}  // namespace solvane
