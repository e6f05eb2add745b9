/*
 * Runs the tarrock program's start-up inside a window's runtime.
 */
#include "platform/app.h"
#include "programs/tarrock/tarrock.h"

int main(int argc, char** argv) {
  return plat::RunInWindow(argc, argv, [](plat::Runtime& rt) {
    tarrock::Tarrock program(rt);
    program.MainStartup();
  });
}
