// The one failure path: a fault anywhere ends on a cleared page with its line and code.
#include "toolkit/lesson.h"

namespace kit {

using namespace plat;

void Lesson::RunTrapped(const std::function<void()>& body) {
  try {
    body();
  } catch (const Fault& f) {
    ERL = static_cast<float>(f.line);
    ERR = static_cast<float>(f.code);
    ErrorTrap();
  }
}

void Lesson::ErrorTrap() {
  rt.Cls();
  A = ERL;
  A_s = Str(A);
  B = ERR;
  B_s = Str(B);
  std::string message = A_s;
  message.append(",").append(B_s).append("エラーが発生しました。マウスで×をクリックして下さい。");
  rt.Text(288, 432, message, 1, 1, 13);
  rt.trapped = true;
  rt.Idle();
}

}  // namespace kit
