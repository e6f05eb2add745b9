// A random system of two equations in x and y with a whole-number solution, small coefficients
// of four different magnitudes, and no letter that one equation's multiple alone eliminates.
#include <cmath>
#include <utility>

#include "toolkit/lesson.h"

namespace kit {

using namespace plat;

namespace {

// True when the magnitude a divides the magnitude b.
bool Divides(float a, float b) { return Lesson::FloorMod(b, a) == 0; }

// The pool of magnitudes a pick without repeat takes from, in its order.
constexpr float kPool[] = {2, 3, 5, 7, 6, 8, 9};

// A coin: the value turns negative on 0.
void SignCoin(Lesson& t, float& value) {
  t.P = Int(t.Rnd() * 2);
  if (t.P == 0) value = -value;
}

// Takes the entry at a random place among the first n of the pool; later entries move up.
float Pick(Lesson& t, float n) {
  t.Q = Int(t.Rnd() * n + 1);
  const float value = t.X_a(t.Q);
  for (t.II = t.Q; t.II <= 6; ++t.II) t.X_a(t.II) = t.X_a(t.II + 1);
  return value;
}

}  // namespace

void Lesson::MakeIntegerSystem() {
  for (;;) {
    X = Int(Rnd() * 5 + 1);
    Y = Int(Rnd() * 5 + 1);
    SignCoin(*this, X);
    SignCoin(*this, Y);
    for (int i = 0; i < 7; ++i) X_a(i + 1) = kPool[i];
    U_a(1) = Pick(*this, 3);
    SignCoin(*this, U_a(1));
    U_a(3) = Pick(*this, 2);
    SignCoin(*this, U_a(3));
    U_a(2) = Pick(*this, 3);
    SignCoin(*this, U_a(2));
    U_a(4) = Pick(*this, 2);
    SignCoin(*this, U_a(4));
    const float a1 = std::fabs(U_a(1)), b1 = std::fabs(U_a(2));
    const float a2 = std::fabs(U_a(3)), b2 = std::fabs(U_a(4));
    if (Divides(a2, a1) || Divides(a1, a2) || Divides(b2, b1) || Divides(b1, b2)) continue;
    // The letter whose magnitudes have the smaller product is made equal; x on a tie.
    if (a1 * a2 > b1 * b2) {
      U_a(5) = b2, U_a(6) = b1;
    } else {
      U_a(5) = a2, U_a(6) = a1;
    }
    Q = Int(Rnd() * 4 + 1);
    if (Q == 2 || Q == 3) {  // the equations change places, each with its multiplier
      std::swap(U_a(1), U_a(3));
      std::swap(U_a(2), U_a(4));
      std::swap(U_a(5), U_a(6));
    }
    if (Q == 1 || Q == 3) {  // the columns change places
      std::swap(U_a(1), U_a(2));
      std::swap(U_a(3), U_a(4));
    }
    V_a(1) = U_a(1) * X + U_a(2) * Y;
    V_a(2) = U_a(3) * X + U_a(4) * Y;
    if (std::fabs(V_a(1)) > 99 || std::fabs(V_a(2)) > 99) continue;
    return;
  }
}

}  // namespace kit
