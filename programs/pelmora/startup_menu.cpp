// Start-up and the main menu.
#include <array>

#include "programs/pelmora/pelmora.h"

namespace pelmora {

namespace {

// The first three items line up by position with the three chapter entries that MainMenu passes to
// RunMainMenu; the fourth item has no chapter entry of its own.
constexpr std::array<kit::MenuItem, 4> kMenuItems = {{
    {120, 13, "1　数の表し方"},
    {180, 15, "2　式による説明"},
    {240, 13, "3　等式の変形"},
    {300, 15, "4　終了"},
}};

}  // namespace

void Pelmora::MainStartup() {
  // StartUp and the array sizing run before MainMenu, so every chapter reached from the menu finds
  // these arrays already dimensioned.
  RunTrapped([this] {
    StartUp("pelmora");
    F_sa.Dim(40);
    F_a.Dim(40);
    T_sa.Dim(80);
    T_a.Dim(80);
    X_a.Dim(50);
    Y_a.Dim(50);
    X_sa.Dim(20);
    U_a.Dim(40);
    V_a.Dim(40);
    MainMenu();
  });
}

void Pelmora::MainMenu() {
  // Keep this order matched to kMenuItems: entry k runs when menu item k is chosen.
  const kit::ItemEntry chapters[] = {
      [this] { RepresentingNumbersChapter(); },
      [this] { ExplainingWithExpressionsChapter(); },
      [this] { TransformingEquationsChapter(); },
  };
  RunMainMenu(kMenuItems, chapters);
}

}  // namespace pelmora
