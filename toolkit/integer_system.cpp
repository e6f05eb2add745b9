// A random system of two equations in x and y with a whole-number solution, small coefficients
// of four different magnitudes, and no letter that one equation's multiple alone eliminates;
// and the pieces that other examples draw their own systems with.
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

}  // namespace

void Lesson::SignCoin(float& value) {
  P = Int(Rnd() * 2);
  if (P == 0) value = -value;
}

void Lesson::DrawSolution() {
  X = Int(Rnd() * 5 + 1);
  Y = Int(Rnd() * 5 + 1);
  SignCoin(X);
  SignCoin(Y);
}

void Lesson::FillPool() {
  for (int i = 0; i < 7; ++i) X_a(i + 1) = kPool[i];
}

float Lesson::PickFromPool(float n) {
  Q = Int(Rnd() * n + 1);
  const float value = X_a(Q);
  for (II = Q; II <= 6; ++II) X_a(II) = X_a(II + 1);
  return value;
}

void Lesson::ArrangeSystem() {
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
}

bool Lesson::MakeRightSides() {
  V_a(1) = U_a(1) * X + U_a(2) * Y;
  V_a(2) = U_a(3) * X + U_a(4) * Y;
  return std::fabs(V_a(1)) <= 99 && std::fabs(V_a(2)) <= 99;
}

void Lesson::MakeIntegerSystem() {
  for (;;) {
    DrawSolution();
    FillPool();
    U_a(1) = PickFromPool(3);
    SignCoin(U_a(1));
    U_a(3) = PickFromPool(2);
    SignCoin(U_a(3));
    U_a(2) = PickFromPool(3);
    SignCoin(U_a(2));
    U_a(4) = PickFromPool(2);
    SignCoin(U_a(4));
    const float a1 = std::fabs(U_a(1)), b1 = std::fabs(U_a(2));
    const float a2 = std::fabs(U_a(3)), b2 = std::fabs(U_a(4));
    if (Divides(a2, a1) || Divides(a1, a2) || Divides(b2, b1) || Divides(b1, b2)) continue;
    // The letter whose magnitudes have the smaller product is made equal; x on a tie.
    if (a1 * a2 > b1 * b2) {
      U_a(5) = b2, U_a(6) = b1;
    } else {
      U_a(5) = a2, U_a(6) = a1;
    }
    ArrangeSystem();
    if (MakeRightSides()) return;
  }
}

}  // namespace kit
