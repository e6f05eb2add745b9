// Chapter 2, types ① to ③: worked examples of elimination, the notes on leaving, the systems
// each type draws, and the answers shown over many seeds.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "programs/tarrock/tarrock.h"
#include "tests/tarrock/pages.h"

namespace {

using namespace tarrock_test;

// One example: the page erased, the heading, the label, then the solver beside it.
std::vector<Mark> Example(int key, int headingColour, float left, const std::string& label,
                          std::array<float, 6> system) {
  return {
      Erase(key, 0, 0, 1320, 1300),
      Text(key, "連立方程式を解きなさい。", 40, 30, headingColour),
      Text(key, label, left, 30, 3),
      Solve(key, left, system, "", 0),
  };
}

std::vector<Mark> Join(std::vector<std::vector<Mark>> parts) {
  std::vector<Mark> all;
  for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Type ①: the first example of a visit has equal coefficients of x, the second opposite ones;
// leaving takes one more key before the note.
TEST(TarrockElimination, AddSubtractExamplesAndTheirNote) {
  const TypeRun run{"2 ENTER 1 ENTER", {15, 15}, true, 1};
  ExpectPagesKeyByKey(run, 1,
                      Join({{Erase(0, 0, 0, 1600, 1800)},
                            Example(0, 3, 560, "例1　", {-6, 7, -59, -6, -3, -9}),
                            Example(15, 3, 560, "例1　", {5, -6, 9, -5, -7, -22}),
                            {Text(31, "加減法", 40, 210, 5), Text(31, "左辺どうし、右辺どうしを", 40, 260, 3),
                             Text(31, "それぞれ、たすかひくかして、", 40, 310, 3),
                             Text(31, "1つの文字を消去する。", 40, 360, 3)}}));
}

// Type ②: one equation is multiplied; leaving shows the note at once.
TEST(TarrockElimination, MultipleExamplesAndTheirNote) {
  const TypeRun run{"2 ENTER 2 ENTER", {15, 15}, true, 0};
  ExpectPagesKeyByKey(run, 5,
                      Join({{Erase(0, 0, 0, 1600, 1800)},
                            Example(0, 3, 560, "例2　", {-3, 1, 2, 12, 3, -15}),
                            Example(15, 3, 560, "例2　", {-13, 4, -38, 4, 1, 5}),
                            {Text(30, "加減法", 40, 210, 5), Text(30, "どちらかの文字の係数の絶対値", 40, 260, 0),
                             Text(30, "をそろえ、左辺どうし、", 40, 310, 0), Text(30, "右辺どうしをそれぞれ、", 40, 360, 0),
                             Text(30, "たすかひくかして、", 40, 410, 0), Text(30, "1つの文字を消去する方法", 40, 460, 0)}}));
}

// Type ③: a general system, its heading in colour 7 and its column at 480; no note.
TEST(TarrockElimination, GeneralExampleWithoutNote) {
  const TypeRun run{"2 ENTER 3 ENTER", {15}, true, 0};
  ExpectPagesKeyByKey(run, 7,
                      Join({{Erase(0, 0, 0, 1600, 1800)}, Example(0, 7, 480, "例3　", {-6, 3, -21, 5, 2, -5})}));
}

// ---- the systems the types draw ----

int Mag(float v) { return static_cast<int>(std::fabs(v)); }

struct Drawn {
  float a1, b1, c1, a2, b2, c2;
};

// Draws a system as type ① or ② does in a visit's example `no`, from the generator at seed.
Drawn DrawSystem(int type, int seed, float no) {
  plat::Runtime rt;
  rt.Randomize(seed);
  tarrock::Tarrock t(rt);
  t.DimArrays();
  t.NO = no;
  if (type == 1) t.DrawEqualCoefficientSystem();
  else t.DrawMultipleSystem();
  EXPECT_EQ(t.V_a(1), t.U_a(1) * t.X + t.U_a(2) * t.Y);
  EXPECT_EQ(t.V_a(2), t.U_a(3) * t.X + t.U_a(4) * t.Y);
  EXPECT_TRUE(t.X != 0 && std::fabs(t.X) <= 5 && t.Y != 0 && std::fabs(t.Y) <= 5);
  EXPECT_LE(std::fabs(t.V_a(1)), 99);
  EXPECT_LE(std::fabs(t.V_a(2)), 99);
  return {t.U_a(1), t.U_a(2), t.V_a(1), t.U_a(3), t.U_a(4), t.V_a(2)};
}

// Type ①: one letter's coefficients are equal in an even example and opposite in an odd one;
// the three magnitudes are different values of 2, 3, 5, 6, 7.
TEST(TarrockElimination, AddSubtractSystemsHaveOneEqualOrOppositePair) {
  for (int seed = 1; seed <= 500; ++seed) {
    for (float no : {0.0f, 1.0f, 4.0f, 7.0f}) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", example " + std::to_string(int(no)));
      const Drawn d = DrawSystem(1, seed, no);
      const bool even = static_cast<int>(no) % 2 == 0;
      const bool xPair = even ? d.a1 == d.a2 : d.a1 == -d.a2;
      const bool yPair = even ? d.b1 == d.b2 : d.b1 == -d.b2;
      ASSERT_NE(xPair, yPair) << "exactly one column is the pair";
      const std::set<int> mags = xPair ? std::set<int>{Mag(d.a1), Mag(d.b1), Mag(d.b2)}
                                       : std::set<int>{Mag(d.b1), Mag(d.a1), Mag(d.a2)};
      EXPECT_EQ(mags.size(), 3u);
      for (int m : mags) EXPECT_TRUE(m == 2 || m == 3 || m == 5 || m == 6 || m == 7) << m;
    }
  }
}

// Type ②: one column is a and m·a (a 1 or 2, m 2 to 4, signs free); the other b and m·b - 3
// worked out with b's sign, then signed; that is made one less when b is 3, so the two
// magnitudes are never equal nor a smaller multiple.
TEST(TarrockElimination, MultipleSystemsFollowTheirRule) {
  std::set<int> adjusted;
  for (int seed = 1; seed <= 2000; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const Drawn d = DrawSystem(2, seed, 0);
    // The column whose magnitudes are a and m·a, and the other.
    const bool xFirst = (Mag(d.a1) <= 2 && Mag(d.a2) % Mag(d.a1) == 0) || (Mag(d.a2) <= 2 && Mag(d.a1) % Mag(d.a2) == 0);
    const float p1 = xFirst ? d.a1 : d.b1, p2 = xFirst ? d.a2 : d.b2;
    const float q1 = xFirst ? d.b1 : d.a1, q2 = xFirst ? d.b2 : d.a2;
    // In each column the equation with the smaller magnitude is the one drawn first.
    const bool firstRow = Mag(p1) < Mag(p2);
    const int a = Mag(firstRow ? p1 : p2), ma = Mag(firstRow ? p2 : p1);
    const float b = firstRow ? q1 : q2, c = firstRow ? q2 : q1;
    ASSERT_TRUE(a == 1 || a == 2) << a;
    const int m = ma / a;
    ASSERT_EQ(ma, m * a);
    ASSERT_TRUE(m >= 2 && m <= 4) << m;
    ASSERT_TRUE(Mag(b) >= 3 && Mag(b) <= 5) << b;
    const float raw = m * b - 3;
    if (b == 3) {
      EXPECT_TRUE(c == 3 * m - 4 || c == 2 - 3 * m) << "b 3, m " << m << ", c " << c;
      adjusted.insert(static_cast<int>(c));
    } else {
      EXPECT_TRUE(c == raw || c == -raw) << "b " << b << ", m " << m << ", c " << c;
    }
    EXPECT_NE(Mag(c), Mag(b));
  }
  EXPECT_EQ(adjusted, (std::set<int>{2, -4, 5, -7, 8, -10}));
}

// ---- answers over many seeds ----

// The system of the solver's first two rows and the answer line, read off the page.
struct SolvedPage {
  float a1 = 0, b1 = 0, c1 = 0, a2 = 0, b2 = 0, c2 = 0;
  int x = 0, y = 0;
  bool ok = false;
};

SolvedPage ReadSolvedPage(const Rig& rig, int xmin) {
  const std::vector<Glyph> page = GlyphsSince(rig, 0, 0, 1320, 1300);
  std::vector<Glyph> right;
  std::string answer;
  for (const Glyph& g : page) {
    if (g.x >= xmin) right.push_back(g);
    if (g.colour == 5) answer += g.ch;
  }
  const auto lines = Lines(right);
  SolvedPage p;
  p.ok = lines.count(30) && lines.count(80) && ParseLinear(lines.at(30), p.a1, p.b1, p.c1) &&
         ParseLinear(lines.at(80), p.a2, p.b2, p.c2) && ParseAnswer(answer, p.x, p.y);
  for (const auto& [y, line] : Lines(page)) EXPECT_FALSE(HasNegativeZero(line)) << line;
  return p;
}

TEST(TarrockElimination, AnswersSolveTheSystemsShown) {
  for (int type = 1; type <= 3; ++type) {
    for (int seed = 1; seed <= 150; ++seed) {
      SCOPED_TRACE("type " + std::to_string(type) + ", seed " + std::to_string(seed));
      Rig rig("2 ENTER " + std::to_string(type) + " ENTER " + Repeat("x", 15), seed);
      tarrock::Tarrock t(rig.rt);
      rig.Run([&] { t.MainStartup(); });
      ASSERT_FALSE(rig.rt.trapped);
      const SolvedPage p = ReadSolvedPage(rig, type == 3 ? 560 : 640);
      ASSERT_TRUE(p.ok);
      EXPECT_EQ(p.a1 * p.x + p.b1 * p.y, p.c1);
      EXPECT_EQ(p.a2 * p.x + p.b2 * p.y, p.c2);
    }
  }
}

// 0, 6 and 5/2 show the item line again; each type opens with its label, returns to the item
// line on 1 (type ① after one more key, for its note), and ⑤ returns to the main menu.
TEST(TarrockElimination, ItemLineLeadsToEachTypeAndBack) {
  const std::string line = "①たすひく　②加減倍数　③加減一般　④代入　⑤終了";
  for (int item = 1; item <= 3; ++item) {
    SCOPED_TRACE("item " + std::to_string(item));
    KeyScript k;
    const int entered = k.Add("2 ENTER");
    std::vector<int> again;
    for (const char* entry : {"0 ENTER", "6 ENTER", "5 / 2 ENTER"}) again.push_back(k.Add(entry));
    const int opened = k.Add(std::to_string(item) + " ENTER");
    k.Add(Repeat("x", 15) + "2 ENTER " + Repeat("x", 15));
    const int left = k.Add(item == 1 ? "1 ENTER x" : "1 ENTER");
    const int menu = k.Add("5 ENTER");
    k.Add("6 ENTER");
    Rig rig(k.keys, 9);
    tarrock::Tarrock t(rig.rt);
    EXPECT_TRUE(rig.Run([&] { t.MainStartup(); }));
    EXPECT_FALSE(rig.rt.trapped);
    EXPECT_EQ(testing_harness::TextAt(rig.AfterKey(entered), 666), line);
    for (int key : again) ExpectItemLineAgain(rig, key, line);
    ExpectTypePage(rig, opened, "連立方程式を解きなさい。例" + std::to_string(item) + "　");
    EXPECT_EQ(testing_harness::TextAt(rig.AfterKey(left), 666), line) << "the item line after leaving";
    ExpectMainMenu(rig, menu);
  }
}

}  // namespace
