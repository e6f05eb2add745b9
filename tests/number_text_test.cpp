// Number texts, term texts, sign routines, the Euclid loop and the reducers' common step.
#include <gtest/gtest.h>

#include <string>

#include "tests/lesson_rig.h"

namespace {

using NumberTexts = testing_harness::LessonTest;

// RefreshNumberTexts writes T_sa from T_a and F_sa from F_a entry by entry, over each array's full
// size. Texts drop the leading zero (0.5 gives ".5", -0.5 gives "-.5"), negative zero becomes "0",
// and unset entries read as "0".
TEST_F(NumberTexts, RefreshWritesEveryEntry) {
  k.T_a.Dim(80);
  k.T_sa.Dim(80);
  k.F_a.Dim(40);
  k.F_sa.Dim(40);
  k.T_a(1) = 0.5f;
  k.T_a(2) = -3;
  k.T_a(3) = -0.5f;
  k.T_a(4) = -0.0f;
  k.T_a(5) = 12.25f;
  k.T_a(80) = 7;
  k.F_a(1) = -216;
  k.F_a(40) = 0.05f;
  k.RefreshNumberTexts();
  EXPECT_EQ(k.T_sa(1), ".5");
  EXPECT_EQ(k.T_sa(2), "-3");
  EXPECT_EQ(k.T_sa(3), "-.5");
  EXPECT_EQ(k.T_sa(4), "0");  // never "-0"
  EXPECT_EQ(k.T_sa(5), "12.25");
  EXPECT_EQ(k.T_sa(6), "0");  // never set
  EXPECT_EQ(k.T_sa(80), "7");
  EXPECT_EQ(k.F_sa(1), "-216");
  EXPECT_EQ(k.F_sa(39), "0");
  EXPECT_EQ(k.F_sa(40), ".05");
}

// The F range is taken from F_a's current size: dimensioned to 50, entry 50 is written even though
// the previous test stopped at 40.
TEST_F(NumberTexts, RefreshFollowsTheSizeOfF) {
  k.T_a.Dim(80);
  k.T_sa.Dim(80);
  k.F_a.Dim(50);
  k.F_sa.Dim(50);
  k.F_a(50) = 9;
  k.RefreshNumberTexts();
  EXPECT_EQ(k.F_sa(50), "9");
}

// A member routine that rewrites A_s in place, paired with its name for the failure message.
struct SignCase {
  void (kit::Lesson::*routine)();
  const char* name;
  const char* in;
  const char* out;
};

// Empty text comes back empty from each routine. FlipSign adds "-" where there is no sign.
// DropPlus removes only one leading "+". BracketNegative wraps the whole text only when it starts
// with "-".
TEST_F(NumberTexts, SignRoutines) {
  using L = kit::Lesson;
  const SignCase cases[] = {
      {&L::FlipSign, "FlipSign", "-3a", "+3a"},          {&L::FlipSign, "FlipSign", "+3a", "-3a"},
      {&L::FlipSign, "FlipSign", "a", "-a"},             {&L::FlipSign, "FlipSign", "", ""},
      {&L::DropPlus, "DropPlus", "+x", "x"},             {&L::DropPlus, "DropPlus", "-x", "-x"},
      {&L::DropPlus, "DropPlus", "++x", "+x"},           {&L::DropPlus, "DropPlus", "", ""},
      {&L::DropSign, "DropSign", "-x", "x"},             {&L::DropSign, "DropSign", "+x", "x"},
      {&L::DropSign, "DropSign", "x", "x"},              {&L::DropSign, "DropSign", "", ""},
      {&L::BracketNegative, "BracketNegative", "-4", "(-4)"},
      {&L::BracketNegative, "BracketNegative", "2a-b", "(2a-b)"},
      {&L::BracketNegative, "BracketNegative", "4", "4"},
      {&L::BracketNegative, "BracketNegative", "", ""},
  };
  for (const auto& c : cases) {
    // A_s is reset before each call because every routine changes it in place.
    k.A_s = c.in;
    (k.*c.routine)();
    EXPECT_EQ(k.A_s, c.out) << c.name << "(" << c.in << ")";
  }
}

// The remainder takes the divisor's sign. -7 = 3·(-3) + 2 gives 2, and 7 = (-3)·(-3) - 2 gives -2.
// A zero divisor raises plat::Fault instead of dividing.
TEST(FloorMod, RemainderTakesTheSignOfTheDivisor) {
  EXPECT_EQ(kit::Lesson::FloorMod(7, 3), 1);
  EXPECT_EQ(kit::Lesson::FloorMod(-7, 3), 2);
  EXPECT_EQ(kit::Lesson::FloorMod(7, -3), -2);
  EXPECT_EQ(kit::Lesson::FloorMod(12, 6), 0);
  EXPECT_EQ(kit::Lesson::FloorMod(0, 5), 0);
  EXPECT_THROW(kit::Lesson::FloorMod(1, 0), plat::Fault);
}

// The inputs go to X1 and X2; gcd, lcm and product are what X3, X4 and LB8 must hold afterwards.
struct EuclidCase {
  float x1, x2, gcd, lcm, product;
};

TEST_F(NumberTexts, EuclidLoop) {
  const EuclidCase cases[] = {
      {12, 18, 6, 36, 216}, {7, 1, 1, 7, 7}, {0, 5, 5, 0, 0}, {18, 12, 6, 36, 216}, {9, 9, 9, 9, 81}, {1, 7, 1, 7, 7},
  };
  // The loop consumes its inputs, ending with the gcd in X1 and 0 in X2. With 0 and 5 the gcd is
  // 5, and the lcm is 0 because the product is 0.
  for (const auto& c : cases) {
    k.X1 = c.x1, k.X2 = c.x2;
    k.GcdLcmLoop();
    EXPECT_EQ(k.X3, c.gcd) << c.x1 << "," << c.x2;
    EXPECT_EQ(k.X4, c.lcm) << c.x1 << "," << c.x2;
    EXPECT_EQ(k.LB8, c.product) << c.x1 << "," << c.x2;
    EXPECT_EQ(k.X1, c.gcd);
    EXPECT_EQ(k.X2, 0);
  }
}

// One row a value, one column a form; the forms differ only where the row shows it.
struct TermCase {
  float v;
  const char *plain, *coefficient, *signedText, *signedWithZero, *bracketed, *signedCoefficient;
};

// Unit values lose their digit in coefficient forms (1 gives "" and "+"; -1 gives "-"). Zero is
// unsigned except in SignedWithZeroText, and only negatives are bracketed.
TEST_F(NumberTexts, TermTextForms) {
  const TermCase cases[] = {
      {3, "3", "3", "+3", "+3", "3", "+3"},
      {-3, "-3", "-3", "-3", "-3", "(-3)", "-3"},
      {1, "1", "", "+1", "+1", "1", "+"},
      {-1, "-1", "-", "-1", "-1", "(-1)", "-"},
      {0, "0", "0", "0", "+0", "0", "0"},
      {-0.0f, "0", "0", "0", "+0", "0", "0"},
      {0.5f, ".5", ".5", "+.5", "+.5", ".5", "+.5"},
      {-0.5f, "-.5", "-.5", "-.5", "-.5", "(-.5)", "-.5"},
      {-18, "-18", "-18", "-18", "-18", "(-18)", "-18"},
  };
  for (const TermCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "value " << c.v);
    // A_s is set to a marker so the check below can prove that these free functions leave lesson
    // state alone.
    k.A_s = "kept";
    EXPECT_EQ(kit::NumberTextOf(c.v), c.plain);
    EXPECT_EQ(kit::CoefficientText(c.v), c.coefficient);
    EXPECT_EQ(kit::SignedText(c.v), c.signedText);
    EXPECT_EQ(kit::SignedWithZeroText(c.v), c.signedWithZero);
    EXPECT_EQ(kit::BracketedText(c.v), c.bracketed);
    EXPECT_EQ(kit::SignedCoefficientText(c.v), c.signedCoefficient);
    EXPECT_EQ(k.A_s, "kept");  // no program variable is touched
  }
}

// Width is counted in characters, not bytes. Longer text is returned whole.
TEST(PadLeft, FillsWithBlanksUpToTheWidth) {
  EXPECT_EQ(kit::PadLeft("", 4), "    ");
  EXPECT_EQ(kit::PadLeft("-3", 4), "  -3");
  EXPECT_EQ(kit::PadLeft("+18b", 4), "+18b");
  EXPECT_EQ(kit::PadLeft("-18a", 3), "-18a");  // never cut
  EXPECT_EQ(kit::PadLeft("ａ", 2), " ａ");     // a double-byte character counts one
}

// FillStepText replaces {n} with the nth text counting from 1: {2} becomes "b" and {10} becomes
// "j".
TEST(StepSlot, StandsForTheNthText) {
  EXPECT_EQ(kit::Slot(3), "{3}");
  EXPECT_EQ(kit::Slot(12), "{12}");
  EXPECT_EQ(kit::FillStepText("x=" + kit::Slot(2) + "," + kit::Slot(10), {"a", "b", "", "", "", "", "", "", "", "j"}),
            "x=b,j");
}

// The reducers' common step, worked by hand from the fraction and its common divisor.
struct CommonStepCase {
  float ds, db, gcd;
  float sign, numerator, denominator, kind;
  const char* markup;
};

// The sign is -1 when exactly one input is negative. The numerator carries that sign, and the
// denominator stays positive after dividing by the gcd. Kind is 1 when the denominator reduces to
// 1, 3 when both inputs are positive and already lowest (3/5), and 2 otherwise (6/4, -3/5, -3/-5).
TEST(ReduceByGcd, SignNumbersKindAndMarkup) {
  const CommonStepCase cases[] = {
      {6, 4, 2, 1, 3, 2, 2, "ﾀ3/2ﾀ"},       {3, 5, 1, 1, 3, 5, 3, "ﾀ3/5ﾀ"},
      {-3, 5, 1, -1, -3, 5, 2, "-ﾀ3/5ﾀ"},   {3, -5, 1, -1, -3, 5, 2, "-ﾀ3/5ﾀ"},
      {-3, -5, 1, 1, 3, 5, 2, "ﾀ3/5ﾀ"},     {-6, -4, 2, 1, 3, 2, 2, "ﾀ3/2ﾀ"},
      {6, 3, 3, 1, 2, 1, 1, "2"},            {-6, 3, 3, -1, -2, 1, 1, "-2"},
      {7, -1, 1, -1, -7, 1, 1, "-7"},        {-7, -1, 1, 1, 7, 1, 1, "7"},
      {0, 5, 5, 1, 0, 1, 1, "0"},            {0, -5, 5, 1, 0, 1, 1, "0"},
      {12, 18, 6, 1, 2, 3, 2, "ﾀ2/3ﾀ"},     {-26, 13, 13, -1, -2, 1, 1, "-2"},
      {1, 7, 1, 1, 1, 7, 3, "ﾀ1/7ﾀ"},
  };
  for (const CommonStepCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ds << " over " << c.db);
    const kit::ReducedFraction r = kit::ReduceByGcd(c.ds, c.db, c.gcd);
    EXPECT_EQ(r.sign, c.sign);
    EXPECT_EQ(r.numerator, c.numerator);
    EXPECT_EQ(r.denominator, c.denominator);
    EXPECT_EQ(r.kind, c.kind);
    EXPECT_EQ(kit::ValueMarkup(r.numerator, r.denominator), c.markup);
  }
}

// A zero numerator is written as "0" whatever the denominator's sign. A negative fraction puts its
// minus before the marked fraction.
TEST(ValueMarkup, ZeroIsAWholeNumberOverAnyDenominator) {
  EXPECT_EQ(kit::ValueMarkup(0, 5), "0");
  EXPECT_EQ(kit::ValueMarkup(0, -5), "0");
  EXPECT_EQ(kit::ValueMarkup(-0.0f, 1), "0");
  EXPECT_EQ(kit::ValueMarkup(-1, 7), "-ﾀ1/7ﾀ");
}

// Reducing -12 over 18 runs the Euclid loop and leaves its variables as the loop leaves them for
// 12 and 18: X3 is 6, X4 is 36, LB8 is 216, X1 is 6 and X2 is 0.
TEST_F(NumberTexts, ReduceByEuclidLeavesTheLoopsVariables) {
  const kit::ReducedFraction r = k.ReduceByEuclid(-12, 18);
  EXPECT_EQ(r.numerator, -2);
  EXPECT_EQ(r.denominator, 3);
  EXPECT_EQ(r.kind, 2);
  EXPECT_EQ(k.X3, 6);
  EXPECT_EQ(k.X4, 36);
  EXPECT_EQ(k.LB8, 216);
  EXPECT_EQ(k.X1, 6);
  EXPECT_EQ(k.X2, 0);
}

}  // namespace
