// A window that enters the error trap at once (a division by zero), for the window figures:
// no fault can be reached through the programs' menus.
#include "platform/app.h"
#include "platform/basic.h"
#include "toolkit/lesson.h"

int main(int argc, char** argv) {
  return plat::RunInWindow(argc, argv, [](plat::Runtime& rt) {
    kit::Lesson lesson(rt);
    lesson.RunTrapped([&] {
      lesson.StartUp("trap_window");
      plat::Div(1, 0);
    });
  });
}
