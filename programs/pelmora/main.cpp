/*
 * Creates the program on the window's runtime and runs its start-up.
 */
#include "platform/app.h"
#include "programs/pelmora/pelmora.h"

int main(int argc, char** argv) {
  return plat::RunInWindow(argc, argv, [](plat::Runtime& rt) {
    pelmora::Pelmora program(rt);
    program.MainStartup();
  });
}
