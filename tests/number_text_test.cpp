// Number texts, term-text sign routines and the Euclid loop.
#include <gtest/gtest.h>

#include <string>

#include "tests/lesson_rig.h"

namespace {

using NumberTexts = testing_harness::LessonTest;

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

TEST_F(NumberTexts, RefreshFollowsTheSizeOfF) {
  k.T_a.Dim(80);
  k.T_sa.Dim(80);
  k.F_a.Dim(50);
  k.F_sa.Dim(50);
  k.F_a(50) = 9;
  k.RefreshNumberTexts();
  EXPECT_EQ(k.F_sa(50), "9");
}

struct SignCase {
  void (kit::Lesson::*routine)();
  const char* name;
  const char* in;
  const char* out;
};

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
    k.A_s = c.in;
    (k.*c.routine)();
    EXPECT_EQ(k.A_s, c.out) << c.name << "(" << c.in << ")";
  }
}

TEST(FloorMod, RemainderTakesTheSignOfTheDivisor) {
  EXPECT_EQ(kit::Lesson::FloorMod(7, 3), 1);
  EXPECT_EQ(kit::Lesson::FloorMod(-7, 3), 2);
  EXPECT_EQ(kit::Lesson::FloorMod(7, -3), -2);
  EXPECT_EQ(kit::Lesson::FloorMod(12, 6), 0);
  EXPECT_EQ(kit::Lesson::FloorMod(0, 5), 0);
  EXPECT_THROW(kit::Lesson::FloorMod(1, 0), plat::Fault);
}

struct EuclidCase {
  float x1, x2, gcd, lcm, product;
};

TEST_F(NumberTexts, EuclidLoop) {
  const EuclidCase cases[] = {
      {12, 18, 6, 36, 216}, {7, 1, 1, 7, 7}, {0, 5, 5, 0, 0}, {18, 12, 6, 36, 216}, {9, 9, 9, 9, 81}, {1, 7, 1, 7, 7},
  };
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

}  // namespace
