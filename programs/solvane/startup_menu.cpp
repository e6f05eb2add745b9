// Start-up and the main menu.
#include <array>

#include "programs/solvane/solvane.h"

namespace solvane {

namespace {

// Seven items placed 60 apart from 120; the first six match, in order, the six chapter entries in
// MainMenu, and the seventh has no entry.
constexpr std::array<kit::MenuItem, 7> kMenuItems = {{
    {120, 13, "1　表、変化の割合"},
    {180, 15, "2　傾き、切片、グラフ"},
    {240, 13, "3　1次関数の式を求める方法"},
    {300, 15, "4　2元1次方程式とグラフ"},
    {360, 13, "5　連立方程式とグラフ"},
    {420, 15, "6　1次関数の利用"},
    {480, 13, "7　終了"},
}};

}  // namespace

void Solvane::MainStartup() {
  RunTrapped([this] {
    StartUp("solvane");
    // The arrays are sized after StartUp and before MainMenu, so each chapter finds them
    // dimensioned; only G is two-dimensional.
    F_sa.Dim(50);
    F_a.Dim(50);
    T_sa.Dim(80);
    T_a.Dim(80);
    G_a.Dim(10, 2);
    X_a.Dim(50);
    Y_a.Dim(50);
    X_sa.Dim(50);
    Y_sa.Dim(20);
    RAB_sa.Dim(10);
    U_a.Dim(40);
    V_a.Dim(40);
    U_sa.Dim(40);
    V_sa.Dim(40);
    MainMenu();
  });
}

void Solvane::MainMenu() {
  // Menu order: item n runs chapter n, and chapters 4 to 6 return at once.
  const kit::ItemEntry chapters[] = {
      [this] { TableRateChapter(); },    [this] { SlopeInterceptChapter(); },
      [this] { FindEquationChapter(); }, [this] { LinearEquationGraphChapter(); },
      [this] { SystemGraphChapter(); },  [this] { ApplicationChapter(); },
  };
  RunMainMenu(kMenuItems, chapters);
}

}  // namespace solvane
