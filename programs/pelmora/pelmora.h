// The letters-in-use drill program: start-up, main menu and its chapters.
#pragma once

#include <string>

#include "toolkit/lesson.h"

namespace pelmora {

class Pelmora : public kit::Lesson {
 public:
  using kit::Lesson::Lesson;

  // ---- start-up and main menu ----
  plat::NumArray X_a, Y_a, U_a, V_a;
  plat::TextArray X_sa;
  void MainStartup();
  void MainMenu();

  // ---- chapter entries, each runs its item line until its last item ----
  void RepresentingNumbersChapter();        // 1 representing numbers
  void ExplainingWithExpressionsChapter();  // 2 explaining with expressions
  void TransformingEquationsChapter();      // 3 transforming equations
};

}  // namespace pelmora
