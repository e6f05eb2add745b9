// Chapter 6: its item line, and type ① (the walk graph).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/solvane/page_check.h"

namespace {

using namespace solvane_test;

// Entering chapter 6 shows the item line once. The entries 0, 8 and an empty entry each name no
// item and show it again, which makes four lines. The entry 7 leads back to the main menu, which
// is why two menu panels are expected.
TEST(ApplicationChapter, ItemLineShowsAgainOutsideItsRangeAndItsLastItemLeaves) {
  SolvaneRun run("6 ENTER", "0 ENTER 8 ENTER ENTER 7 ENTER", 1);
  EXPECT_EQ(ItemLines(run.rig).size(), 4u);
  EXPECT_EQ(MenuPanels(run.rig), 2);
  // The glyph map writes A as a capital alpha.
  EXPECT_NE(run.rig.VisibleText().find("①グラフの利用　②図形デモ　③ΑＢ上　④ＢＣ上　⑤ＣＤ上　⑥グラフ　⑦終了"),
            std::string::npos);
}

// A point of the walk on a plane whose x axis is at gy0: ten minutes and one km to 40 units.
bool HasWalkPoint(const std::vector<DrawOp>& ops, float t, float d, float gy0, const std::string& label,
                  float dx, float dy) {
  // Ten minutes and one km both span 40 units from the plane's origin at x 720. For example, t 110
  // and d 7 on gy0 470 give (1160, 190), the last walk corner checked on the first page. The label
  // is drawn in colour 5, 20 left and 40 above the disc, then shifted by dx and dy.
  const float x = 720 + 4 * t, y = gy0 - 40 * d;
  Typesetter ts;
  return HasDisc(ops, x, y, 6, 5) && Contains(ops, ts.At(label, x - 20 + dx, y - 40 + dy, 5).ops);
}

// Seed 5 draws the walk described below, and six step keys cover the four answers.
TEST(WalkGraph, FirstPageQuestionsAndAnswersInPlaceAndColour) {
  // Shop at 20 minutes and 3 km, 20 minutes there, park at 110 minutes and 7 km.
  SolvaneRun run(MenuKeys(6, 1), Keys(6), 5);
  Typesetter t;
  const auto page = run.Step(0);
  EXPECT_TRUE(HasErase(page, 0, 0, 1600, 1800));
  EXPECT_TRUE(Shows(page, t.At("家を出発して、途中、店で買い物をしてから、公園まで行きました。図は、", 40, 30, 0)));
  EXPECT_TRUE(Shows(page, t.At("出発して", 40, 80, 0)));
  EXPECT_TRUE(Shows(page, t.Then("x分後", 3)));
  EXPECT_TRUE(Shows(page, t.Then("に、家から", 0)));
  EXPECT_TRUE(Shows(page, t.Then("ykm", 3)));
  EXPECT_TRUE(Shows(page, t.Then("の地点にいるとしたグラフです。", 0)));
  // Each row holds the circled marker, the question in colour 0, and the answer slot with its
  // blanks in colour 3.
  const char* questions[4][3] = {
      {"①", "家から公園までの道のりは？", "    km "},
      {"②", "公園に着いた時間は？", "出発して    分後"},
      {"③", "家から店までの道のりは？", "    km"},
      {"④", "店に着くまでの歩く速さは？", "分速    km"},
  };
  // Each slot lies 50 below its marker, except ④'s, which lies 60 below.
  const float markerY[4] = {140, 240, 340, 440}, slotY[4] = {190, 290, 390, 500};
  for (int k = 0; k < 4; ++k) {
    EXPECT_TRUE(Shows(page, t.At(questions[k][0], 40, markerY[k], 7)));
    EXPECT_TRUE(Shows(page, t.Then(questions[k][1], 0)));
    EXPECT_TRUE(Shows(page, t.At(questions[k][2], 74, slotY[k], 3)));
  }
  // The plane 12 cells of ten minutes by 8 of one km, and the walk's corners on it.
  EXPECT_TRUE(HasYAxis(page, {720, 470, 40, 150, 470}));
  // The walk's corners at 0, 20, 40 and 110 minutes, mapped as in HasWalkPoint: for example, 20
  // minutes and 3 km give (720 + 80, 470 - 120).
  for (auto [x, y] : {std::pair{720.f, 470.f}, {800.f, 350.f}, {880.f, 350.f}, {1160.f, 190.f}})
    EXPECT_TRUE(HasDisc(page, x, y, 1, 3)) << x << ", " << y;
  // The three legs are to the shop, the stay at the shop, and on to the park. Each is a width-8
  // line in colour 3.
  int legs = 0;
  for (auto& op : page) legs += op.kind == DrawOp::kLine && op.colour == 3 && op.width == 8;
  EXPECT_EQ(legs, 3);

  // The park and the shop are plotted on the same scale as the walk.
  EXPECT_TRUE(HasWalkPoint(run.Step(1), 110, 7, 470, "C", 0, -20));
  // Before its answer is written, each slot is erased by a 48-high box spanning x 0 to 640. Key 1
  // also plots C, key 4 also plots A, and key 6 writes the speed.
  EXPECT_TRUE(HasErase(run.Step(1), 0, 190, 640, 238));
  EXPECT_TRUE(Shows(run.Step(2), t.At("7km ", 74, 190, 3)));
  EXPECT_TRUE(HasErase(run.Step(3), 0, 290, 640, 338));
  EXPECT_TRUE(Shows(run.Step(3), t.At("出発して 110分後", 74, 290, 3)));
  EXPECT_TRUE(HasWalkPoint(run.Step(4), 20, 3, 470, "A", 0, -20));
  EXPECT_TRUE(HasErase(run.Step(4), 0, 390, 640, 438));
  EXPECT_TRUE(Shows(run.Step(5), t.At("3km", 74, 390, 3)));
  EXPECT_TRUE(HasErase(run.Step(6), 0, 500, 640, 548));
  EXPECT_TRUE(Shows(run.Step(6), t.At("ﾀ3/20ﾀ", 74, 500, 0)));
  EXPECT_TRUE(Shows(run.Step(6), t.Then(" 分速 ﾀ3/20ﾀkm", 3)));
}

// Seed 3 puts the shop at 30 minutes and 3 km, so the speed's fraction reduces. The given fraction
// is written first in colour 0, and the banner line uses the reduced one.
TEST(WalkGraph, ASpeedThatCancelsShowsTheGivenFractionFirst) {
  SolvaneRun run(MenuKeys(6, 1), Keys(6), 3);  // shop at 30 minutes and 3 km
  Typesetter t;
  EXPECT_TRUE(Shows(run.Step(6), t.At("ﾀ3/30ﾀ=ﾀ1/10ﾀ", 74, 500, 0)));
  EXPECT_TRUE(Shows(run.Step(6), t.Then(" 分速 ﾀ1/10ﾀkm", 3)));
}

// One seed's second page: the walk's numbers, the distance expected at 70 minutes, and each text
// the steps should write.
struct WalkCase {
  long long seed;
  float shopT, shopD, leaveT, parkT, parkD, at70;
  std::string points, slopeGiven, slopeSteps, slope, fromB, intercept, interceptSteps, interceptValue, line;
  std::string times70, value70, common, distance, answer;
};

TEST(WalkGraph, SecondPageLineBCAndDistanceAfter70Minutes) {
  // First case worked through: the slope is 4/70 = 2/35, and b = 3 - 80/35 = 25/35 = 5/7. At 70
  // minutes that gives 4 + 5/7 = 33/7, the at70 value.
  const WalkCase cases[] = {
      {5, 20, 3, 40, 110, 7, 33.f / 7, "B(40,3),C(110,7) だから", "ﾀ7-3/110-40ﾀ=", "ﾀ4/70ﾀ=", "ﾀ2/35ﾀ",
       "3=ﾀ2/35ﾀ*40+b ", "b=ﾀ35*3/35ﾀ-ﾀ2*40/35ﾀ", "=ﾀ105-80/35ﾀ=", "ﾀ25/35ﾀ=ﾀ5/7ﾀ", "  y=ﾀ2/35ﾀx+ﾀ5/7ﾀ",
       "ﾀ2/35ﾀ*70+ﾀ5/7ﾀ", "=4+ﾀ5/7ﾀ", "=ﾀ28/7ﾀ+ﾀ5/7ﾀ=", "ﾀ33/7ﾀ", "ﾀ33/7ﾀkmの地点"},
      // A negative intercept: no plus sign in front of it.
      {9, 20, 2, 40, 110, 7, 29.f / 7, "B(40,2),C(110,7) だから", "ﾀ7-2/110-40ﾀ=", "ﾀ5/70ﾀ=", "ﾀ1/14ﾀ",
       "2=ﾀ1/14ﾀ*40+b ", "b=ﾀ14*2/14ﾀ-ﾀ1*40/14ﾀ", "=ﾀ28-40/14ﾀ=", "ﾀ-12/14ﾀ=-ﾀ6/7ﾀ", "  y=ﾀ1/14ﾀx-ﾀ6/7ﾀ",
       "ﾀ1/14ﾀ*70-ﾀ6/7ﾀ", "=5-ﾀ6/7ﾀ", "=ﾀ35/7ﾀ-ﾀ6/7ﾀ=", "ﾀ29/7ﾀ", "ﾀ29/7ﾀkmの地点"},
      // A whole intercept.
      {1, 20, 3, 40, 100, 6, 4.5f, "B(40,3),C(100,6) だから", "ﾀ6-3/100-40ﾀ=", "ﾀ3/60ﾀ=", "ﾀ1/20ﾀ",
       "3=ﾀ1/20ﾀ*40+b ", "b=ﾀ20*3/20ﾀ-ﾀ1*40/20ﾀ", "=ﾀ60-40/20ﾀ=", "ﾀ20/20ﾀ=1", "  y=ﾀ1/20ﾀx+1", "ﾀ1/20ﾀ*70+1",
       "=ﾀ7/2ﾀ+1", "=ﾀ7/2ﾀ+ﾀ2/2ﾀ=", "ﾀ9/2ﾀ", "ﾀ9/2ﾀkmの地点"},
      // 70a and b both whole: the common denominator is 1.
      {3, 30, 3, 50, 100, 8, 5, "B(50,3),C(100,8) だから", "ﾀ8-3/100-50ﾀ=", "ﾀ5/50ﾀ=", "ﾀ1/10ﾀ",
       "3=ﾀ1/10ﾀ*50+b ", "b=ﾀ10*3/10ﾀ-ﾀ1*50/10ﾀ", "=ﾀ30-50/10ﾀ=", "ﾀ-20/10ﾀ=-2", "  y=ﾀ1/10ﾀx-2", "ﾀ1/10ﾀ*70-2",
       "=7-2", "=ﾀ7/1ﾀ-ﾀ2/1ﾀ=", "ﾀ5/1ﾀ=5", "5kmの地点"},
  };
  for (const WalkCase& c : cases) {
    SCOPED_TRACE("seed " + std::to_string(c.seed));
    // The keys are six first-page steps, one key that turns the page, and sixteen second-page
    // steps. The lambda adds those first seven keys, so step(0) is the second page's first
    // drawing.
    SolvaneRun run(MenuKeys(6, 1), Keys(6 + 1 + 16), c.seed);
    auto step = [&](int k) { return run.Step(7 + k); };
    Typesetter t;
    const auto page = step(0);
    EXPECT_TRUE(HasErase(page, 0, 0, 1600, 1800));
    EXPECT_TRUE(Shows(page, t.At("⑤", 40, 30, 7)));
    EXPECT_TRUE(Shows(page, t.Then("店を出てから公園までのxとyの関係は？", 0)));
    EXPECT_TRUE(Shows(page, t.At("⑥", 40, 80, 7)));
    EXPECT_TRUE(Shows(page, t.Then("70分後は、家から何kmの地点？", 0)));
    // The second plane keeps the 40-unit cells but puts its x axis at 370, so all four walk points
    // are raised by 100.
    EXPECT_TRUE(HasYAxis(page, {720, 370, 40, 50, 370}));
    EXPECT_TRUE(HasDisc(page, 720 + 4 * c.leaveT, 370 - 40 * c.shopD, 1, 3));
    EXPECT_TRUE(HasWalkPoint(page, c.parkT, c.parkD, 370, "C", 27, -5));
    EXPECT_TRUE(HasWalkPoint(page, c.shopT, c.shopD, 370, "A", 0, -20));

    EXPECT_TRUE(HasWalkPoint(step(1), c.leaveT, c.shopD, 370, "B", 0, -20));
    EXPECT_TRUE(Shows(step(1), t.At("⑤", 40, 150, 7)));
    EXPECT_TRUE(Shows(step(1), t.Then("直線BCの式を y=ax+b とすると", 0)));
    EXPECT_TRUE(Shows(step(2), t.At(c.points, 74, 200, 0)));
    EXPECT_TRUE(Shows(step(3), t.At("a=", 40, 260, 3)));
    EXPECT_TRUE(Shows(step(3), t.Then(c.slopeGiven, 0)));
    EXPECT_TRUE(Shows(step(4), t.Then(c.slopeSteps, 0)));
    EXPECT_TRUE(Shows(step(4), t.Then(c.slope, 3)));
    EXPECT_TRUE(Shows(step(5), t.At("y=" + c.slope + "x+b", 40, 330, 3)));
    EXPECT_TRUE(Shows(step(5), t.Then("に", 0)));
    // The ints keep std::to_string from writing the float's decimals, so the substitution reads
    // like "x=40,y=3".
    EXPECT_TRUE(Shows(step(5), t.Then("x=" + std::to_string(int(c.leaveT)) + ",y=" + std::to_string(int(c.shopD)), 3)));
    EXPECT_TRUE(Shows(step(5), t.Then("を代入して", 0)));
    EXPECT_TRUE(Shows(step(6), t.At(c.fromB, 40, 400, 0)));
    EXPECT_TRUE(Shows(step(7), t.Then(c.intercept, 0)));
    EXPECT_TRUE(Shows(step(8), t.At(c.interceptSteps, 40, 470, 0)));
    EXPECT_TRUE(Shows(step(8), t.Then(c.interceptValue, 3)));
    EXPECT_TRUE(Shows(step(9), t.Then(c.line, 5)));
    EXPECT_TRUE(Shows(step(10), t.At("⑥", 40, 530, 7)));
    EXPECT_TRUE(HasWalkPoint(step(10), 70, c.at70, 370, "D", 0, -20));
    EXPECT_TRUE(Shows(step(10), t.Then("この式に", 0)));
    EXPECT_TRUE(Shows(step(10), t.At("x=70", 40, 580, 3)));
    EXPECT_TRUE(Shows(step(10), t.Then("を代入して", 0)));
    // The calculation runs 40 right of the substitution, 5 below the line of ⑥.
    const float xi1 = t.LastEnd() + 40;
    EXPECT_TRUE(Shows(step(11), t.At("y=", xi1, 535, 3)));
    EXPECT_TRUE(Shows(step(12), t.Then(c.times70, 0)));
    EXPECT_TRUE(Shows(step(13), t.Then(c.value70, 0)));
    EXPECT_TRUE(Shows(step(14), t.Then(c.common, 0)));
    EXPECT_TRUE(Shows(step(15), t.Then(c.distance, 3)));
    EXPECT_TRUE(Shows(step(16), t.At(c.answer, xi1 + 120, 605, 5)));
  }
}

TEST(WalkGraph, TheLastLegNeverPassesThroughTheOrigin) {
  // No keys are given here. The number draws are called directly after each reseed, without
  // running any page.
  SolvaneRun run("", "", 1);
  auto& s = run.s;
  int combinations = 0;
  for (long long seed = 1; seed <= 2000; ++seed) {
    run.Reseed(seed);
    s.WalkGraphNumbers();
    SCOPED_TRACE("seed " + std::to_string(seed));
    EXPECT_NE(s.F_a(8), 0);
    // This excludes one draw of times 30, 50, 100 and park distance 6. A line through (50, 3) and
    // (100, 6) has slope 3/50 and b = 3 - 3 = 0.
    EXPECT_FALSE(s.T_a(2) == 30 && s.T_a(3) == 50 && s.T_a(4) == 100 && s.F_a(4) == 6);
    // b = F(9)/T(8) puts the park on the line y = F(6)/T(6) x + b.
    EXPECT_NEAR(s.F_a(6) / s.T_a(6) * s.T_a(4) + s.F_a(9) / s.T_a(8), s.F_a(4), 1e-4);
    // The distance after 70 minutes over the common denominator.
    EXPECT_NEAR(s.F_a(14) / s.T_a(12), 70 * s.F_a(6) / s.T_a(6) + s.F_a(9) / s.T_a(8), 1e-4);
    // This counts the seeds that reach one particular combination of draws. The check below
    // asserts that 2000 seeds include at least one.
    combinations += s.T_a(2) == 20 && s.F_a(2) == 2 && s.T_a(3) == 30 && s.F_a(4) == 8;
  }
  EXPECT_GT(combinations, 0);
}

}  // namespace
