/*
 * Runs the drill program in a window, starting with its start-up and main menu.
 */
#include "platform/app.h"
#include "programs/solvane/solvane.h"

int main(int argc, char** argv) {
  return plat::RunInWindow(argc, argv, [](plat::Runtime& rt) {
    solvane::Solvane program(rt);
    program.MainStartup();
  });
}
