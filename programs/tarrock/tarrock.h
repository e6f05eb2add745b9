// The simultaneous equation drill program: start-up, main menu and its chapters.
#pragma once

#include <string>

#include "toolkit/lesson.h"

namespace tarrock {

class Tarrock : public kit::Lesson {
 public:
  using kit::Lesson::Lesson;

  // ---- start-up and main menu ----
  plat::NumArray X_a, Y_a, U_a, V_a, R_a;
  plat::TextArray RAB_sa, R_sa;
  void MainStartup();
  void MainMenu();

  // ---- chapter entries, each runs its item line until its last item ----
  void SolutionCheckChapter();   // 1 is it a solution
  void SolvingMethodsChapter();  // 2 elimination and substitution
  void VariousSystemsChapter();  // 3 brackets, fractions, A=B=C
  void WordProblemsChapter();    // 4 word problems
};

}  // namespace tarrock
