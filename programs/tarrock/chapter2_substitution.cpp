// Chapter 2, type ④: worked examples of solving by substitution. The examples alternate
// between a second equation x = ay + b and y = ax + b: ② is put into ①, the equation in one
// letter is solved on the left, and its value is put back into ② on the right.
#include <string>
#include <vector>

#include "programs/tarrock/tarrock.h"

namespace tarrock {

using namespace plat;
using kit::Copy;
using kit::Ref;
using kit::Slot;
using kit::StepTable;

namespace {

// The texts of one example. "First" is the letter solved for first (x in the y-form, y in the
// x-form), "second" the other; "eq1", "eq2" the two equations as shown.
enum Arg {
  kEq1 = 1,
  kEq2,
  kStart,     // what step 1 opens the substituted equation with
  kRest,      // the rest of the substituted equation
  kExpanded,  // its brackets multiplied out
  kMoved,     // the constant moved to the right
  kReduced,   // the first letter's terms collected
  kFraction,  // the first value as a quotient, or nothing when the coefficient is 1
  kFirstValue,
  kPutBack,    // the first value put into ②
  kEvaluated,  // ... and multiplied out
  kSecondValue,
  kAnswer,
};

// Both forms place their pieces alike: the system on the left under the heading, the
// equation in one letter below it, the value put back into ② on the right.
const StepTable kSubstitutionSystem = {
    {false, Slot(kEq1) + "…①", 0, Ref::Abs, 154, Ref::Abs, 90, Copy::XY},
    {false, Slot(kEq2) + "…②", 0, Ref::Abs, 154, Ref::Abs, 140, Copy::XY},
};

StepTable SubstitutionSteps(int reducedColour) {
  return {
      {true, "②を ① に代入して、", 3, Ref::Abs, 114, Ref::Abs, 210, Copy::XY},
      {false, Slot(kStart), 0, Ref::Abs, 114, Ref::Abs, 260, Copy::XY},
      {true, Slot(kRest), 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
      {true, Slot(kExpanded), 0, Ref::Abs, 114, Ref::Abs, 320, Copy::XY},
      {true, Slot(kMoved), 0, Ref::Abs, 114, Ref::Abs, 380, Copy::XY},
      {true, Slot(kReduced), reducedColour, Ref::Abs, 114, Ref::Abs, 440, Copy::XY},
      {true, Slot(kFraction), 3, Ref::Abs, 114, Ref::Abs, 520, Copy::XY},
      {true, Slot(kFirstValue) + " を②に代入して", 3, Ref::Abs, 600, Ref::Abs, 140, Copy::XY},
      {true, Slot(kPutBack), 0, Ref::Abs, 600, Ref::Abs, 200, Copy::XY},
      {true, " =" + Slot(kEvaluated) + "=", 3, Ref::Abs, 600, Ref::Abs, 260, Copy::XY},
      {true, Slot(kSecondValue), 3, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
      {true, Slot(kAnswer), 5, Ref::Abs, 600, Ref::Abs, 340, Copy::XY},
  };
}

// A number from 1 to n: negative when a coin INT(RND*2) gives 0 (kind A) or when
// INT(RND*2+1) gives 1 (kind B).
float CoinA(Tarrock& t, float n) {
  float value = Int(t.Rnd() * n + 1);
  t.P = Int(t.Rnd() * 2);
  return t.P == 0 ? -value : value;
}

float CoinB(Tarrock& t, float n, float offset = 1) {
  float value = Int(t.Rnd() * n + offset);
  t.P = Int(t.Rnd() * 2 + 1);
  return t.P == 1 ? -value : value;
}

// The first number of an example, unlike the first number of the draw before.
float FreshFirst(Tarrock& t) {
  float value = 0;
  do {
    value = CoinA(t, 5);
  } while (value == t.FMAESU);
  t.FMAESU = value;
  return value;
}

// The page of one example: the system at once, then its steps one per key.
void ShowSubstitution(Tarrock& t, const std::vector<std::string>& args, int reducedColour) {
  t.Erase(0, 0, 1320, 1300);
  t.DrawStep({false, "例4　次の連立方程式を解きなさい。", 3, Ref::Abs, 114, Ref::Abs, 30, Copy::XY});
  t.X = 114, t.Y = 90, t.HABA = 100, t.CCC1 = 0;
  t.DrawBrace();
  t.DrawSteps(kSubstitutionSystem, args);
  t.DrawSteps(SubstitutionSteps(reducedColour), args);
}

}  // namespace

void Tarrock::SubstitutionType() {
  Erase(0, 0, 1600, 1800);
  NO = 0;
  RunWorkedExamples([&] {
    if (FloorMod(NO, 2) == 0) SubstitutionExampleXForm();
    else SubstitutionExampleYForm();
    NO = NO + 1;
  });
}

// ② is y = ax + b. T(1) x0, T(2) a, T(3) b, T(4) y0, T(5) p, T(6) q, T(7) c of ① px + qy = c;
// T(8) q·a, T(9) q·b, T(10) k = p + q·a, T(11) m = c - q·b, so that k·x0 = m.
void Tarrock::SubstitutionExampleYForm() {
  do {
    T_a(1) = FreshFirst(*this);
    T_a(2) = CoinB(*this, 4);
    T_a(3) = CoinB(*this, 4);
    T_a(4) = T_a(2) * T_a(1) + T_a(3);
    T_a(5) = CoinB(*this, 5);
    T_a(6) = CoinB(*this, 5);
    T_a(7) = T_a(5) * T_a(1) + T_a(6) * T_a(4);
    T_a(8) = T_a(6) * T_a(2);
    T_a(9) = T_a(6) * T_a(3);
    T_a(10) = T_a(5) + T_a(8);
    T_a(11) = T_a(7) - T_a(9);
  } while (T_a(10) == 0);

  RefreshNumberTexts();
  const std::string px = CoefficientText(T_a(5)) + "x";
  const std::string qaTerm = SignedCoefficientText(T_a(8)) + "x";
  const std::vector<std::string> args = {
      px + SignedCoefficientText(T_a(6)) + "y=" + T_sa(7),
      "y=" + CoefficientText(T_a(2)) + "x" + SignedWithZeroText(T_a(3)),
      px,
      SignedCoefficientText(T_a(6)) + "(" + CoefficientText(T_a(2)) + "x" + SignedWithZeroText(T_a(3)) + ")=" + T_sa(7),
      px + qaTerm + SignedWithZeroText(T_a(9)) + "=" + T_sa(7),
      px + qaTerm + "=" + T_sa(7) + SignedWithZeroText(-T_a(9)),
      CoefficientText(T_a(10)) + "x=" + T_sa(11),
      T_a(10) == 1 ? "" : "x=ﾀ" + T_sa(11) + "/" + T_sa(10) + "ﾀ=" + T_sa(1),
      "x=" + T_sa(1),
      "y=" + T_sa(2) + "*" + BracketedText(T_a(1)) + SignedWithZeroText(T_a(3)),
      NumberTextOf(T_a(2) * T_a(1)) + SignedWithZeroText(T_a(3)),
      T_sa(4),
      "答 x=" + T_sa(1) + ",y=" + T_sa(4),
  };
  ShowSubstitution(*this, args, T_a(10) == 1 ? 3 : 0);
}

// ② is x = ay + b. T(1) y0, T(2) a, T(3) b, T(4) x0, T(5) p, T(6) q, T(7) c of ① px + qy = c;
// T(8) p·a, T(9) p·b, T(10) k = q + p·a, T(11) m = c - p·b, so that k·y0 = m.
void Tarrock::SubstitutionExampleXForm() {
  do {
    T_a(1) = FreshFirst(*this);
    T_a(2) = CoinB(*this, 4);
    T_a(3) = CoinB(*this, 4);
    T_a(4) = T_a(2) * T_a(1) + T_a(3);
    T_a(5) = CoinB(*this, 5, 2);
    T_a(6) = CoinB(*this, 5);
    T_a(7) = T_a(5) * T_a(4) + T_a(6) * T_a(1);
    T_a(8) = T_a(5) * T_a(2);
    T_a(9) = T_a(5) * T_a(3);
    T_a(10) = T_a(6) + T_a(8);
    T_a(11) = T_a(7) - T_a(9);
  } while (T_a(10) == 0);

  RefreshNumberTexts();
  const std::string qy = SignedCoefficientText(T_a(6)) + "y";
  const std::string paTerm = CoefficientText(T_a(8)) + "y";
  const std::vector<std::string> args = {
      CoefficientText(T_a(5)) + "x" + qy + "=" + T_sa(7),
      "x=" + CoefficientText(T_a(2)) + "y" + SignedWithZeroText(T_a(3)),
      T_sa(5),
      "(" + CoefficientText(T_a(2)) + "y" + SignedWithZeroText(T_a(3)) + ")" + qy + "=" + T_sa(7),
      paTerm + SignedWithZeroText(T_a(9)) + qy + "=" + T_sa(7),
      paTerm + qy + "=" + T_sa(7) + SignedWithZeroText(-T_a(9)),
      CoefficientText(T_a(10)) + "y=" + T_sa(11),
      T_a(10) == 1 ? "" : "y=ﾀ" + T_sa(11) + "/" + T_sa(10) + "ﾀ=" + T_sa(1),
      "y=" + T_sa(1),
      "x=" + T_sa(2) + "*" + BracketedText(T_a(1)) + SignedWithZeroText(T_a(3)),
      NumberTextOf(T_a(2) * T_a(1)) + SignedWithZeroText(T_a(3)),
      T_sa(4),
      "答 x=" + T_sa(4) + ",y=" + T_sa(1),
  };
  ShowSubstitution(*this, args, T_a(10) == 1 ? 3 : 0);
}

}  // namespace tarrock
