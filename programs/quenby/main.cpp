// quenby and vantile: the same program under two file names.
#include "platform/app.h"
#include "programs/quenby/quenby.h"

int main(int argc, char** argv) {
  return plat::RunInWindow(argc, argv, [](plat::Runtime& rt) {
    quenby::Quenby program(rt);
    program.MainStartup();
  });
}
