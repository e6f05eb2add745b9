// Start-up and the main menu.
#include <array>

#include "programs/tarrock/tarrock.h"

namespace tarrock {

namespace {

// Item 5 is blank: it shows the menu again.
constexpr std::array<kit::MenuItem, 6> kMenuItems = {{
    {120, 13, "1　解判別"},
    {180, 15, "2　連立方程式の解き方"},
    {240, 13, "3　いろいろな連立方程式"},
    {300, 15, "4　連立方程式の利用"},
    {360, 13, "5　"},
    {420, 15, "6　終了"},
}};

}  // namespace

void Tarrock::MainStartup() {
  RunTrapped([this] {
    StartUp("tarrock");
    DimArrays();
    MainMenu();
  });
}

void Tarrock::DimArrays() {
  T_a.Dim(80);
  T_sa.Dim(80);
  F_a.Dim(50);
  F_sa.Dim(50);
  X_a.Dim(50);
  Y_a.Dim(50);
  U_a.Dim(40);
  V_a.Dim(40);
  R_a.Dim(10);
  RAB_sa.Dim(10);
  R_sa.Dim(10);  // the solver uses R$(1) to R$(6)
}

void Tarrock::MainMenu() {
  const kit::ItemEntry chapters[] = {
      [this] { SolutionCheckChapter(); },
      [this] { SolvingMethodsChapter(); },
      [this] { VariousSystemsChapter(); },
      [this] { WordProblemsChapter(); },
      {},  // the blank item: the page erased, the menu again
  };
  RunMainMenu(kMenuItems, chapters);
}

}  // namespace tarrock
