// Chapter 2 (like terms): every type's page, piece by piece, against a reference typesetting
// of the expected text; the banks' order; the review type's random draws.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "programs/quenby/quenby.h"
#include "tests/harness.h"
#include "tests/quenby/page_reader.h"

namespace {

using plat::DrawOp;
using quenby_test::Item;
using quenby_test::kAfter;
using quenby_test::PageReader;
using quenby_test::Reference;
using quenby_test::ReplayCase;
using testing_harness::Rig;

float EndOf(const std::string& markup, float x) { return Reference(markup, x, 30, 0).endX; }

// Each case: one question, then leaving with 1 and what that draws; nothing after means no more
// text on the page.
class Chapter2Replay : public testing::TestWithParam<ReplayCase> {};

TEST_P(Chapter2Replay, DrawsEachStepInPlace) {
  const ReplayCase& c = GetParam();
  Rig rig(c.keys, c.seed);
  quenby::Quenby q(rig.rt);
  rig.Run([&] { q.MainStartup(); });
  EXPECT_FALSE(rig.rt.trapped);
  PageReader page(rig);
  page.ExpectAll(c.items);
  if (c.nothingAfter) {
    EXPECT_TRUE(page.PageInkLeft(true).empty());
  }
  EXPECT_EQ(q.AINP, 1);
}

// Review seeds: 3976 draws a = 6, b = 4, c = 7, d = 4 and y (a - c = -1); 51159 draws a = c = 3,
// so a becomes 4 (a - c = 1), and b.
INSTANTIATE_TEST_SUITE_P(
    Types, Chapter2Replay,
    testing::Values(
        ReplayCase{"PairOne",
                   "2 ENTER 1 ENTER x 1 ENTER",
                   1,
                   {{-1, "課1　次の式の同類項をいいなさい。", 40, 30, 3},
                    {0, "6x+4+3x", 136, 80, 0},
                    {1, "同類項…", 136, 130, 3},
                    {0, "6xと3x", kAfter, 130, 5},
                    {2, "同類項", 40, 190, 5},
                    {0, "…文字の部分が同じ項", kAfter, 190, 0}},
                   true},
        ReplayCase{"PairTwo",
                   "2 ENTER 2 ENTER x 1 ENTER",
                   1,
                   {{-1, "課2　次の式の同類項をいいなさい。", 40, 30, 3},
                    {0, "6a-2b+3b-4a", 136, 80, 0},
                    {1, "同類項…", 136, 130, 3},
                    {0, "6aと-4a,-2bと3b", kAfter, 130, 5}},
                   true},
        ReplayCase{"Review",
                   "2 ENTER 3 ENTER x x 1 ENTER",
                   3976,
                   {{-1, "復習　次の計算をしなさい。", 40, 30, 7},
                    {0, "6y+4-7y+4", 127, 80, 0},
                    {1, "=6y-7y+4+4", 100, 135, 0},
                    {1, "=-y+8", 100, 190, 5},
                    {2, "同類項は1つの項にまとめる", 40, 270, 5},
                    {0, "6y-7y=", 100, 320, 0},
                    {0, "-y", kAfter, 320, 3}},
                   true},
        ReplayCase{"ReviewEqualCoefficients",
                   "2 ENTER 3 ENTER x x 1 ENTER",
                   51159,
                   {{-1, "復習　次の計算をしなさい。", 40, 30, 7},
                    {0, "4b+9-3b+9", 127, 80, 0},
                    {1, "=4b-3b+9+9", 100, 135, 0},
                    {1, "=b+18", 100, 190, 5},
                    {2, "同類項は1つの項にまとめる", 40, 270, 5},
                    {0, "4b-3b=", 100, 320, 0},
                    {0, "b", kAfter, 320, 3}},
                   true},
        ReplayCase{"Collect",
                   "2 ENTER 4 ENTER x x 1 ENTER",
                   1,
                   {{-1, "課3　同類項をまとめて、簡単にしなさい。", 40, 30, 3},
                    {0, "6a-2b+3b-4a", 140, 85, 0},
                    {1, "=6a-4a-2b+3b", 100, 140, 0},
                    {1, "=2a+b", 100, 195, 5}},
                   true}),
    [](const testing::TestParamInfo<ReplayCase>& p) { return std::string(p.param.name); });

// ---- banks: in order from entry 1, back to 1 after the tenth, again from 1 on re-entry ----

struct BankCase {
  const char* name;
  const char* item;
  int waits;  // any-key waits per question
  float exprX, exprY;
  std::vector<const char*> expressions;  // entries 1 to 10
  DrawOp area;                           // erased before each question
};

void PrintTo(const BankCase& c, std::ostream* os) { *os << c.name; }

class Chapter2Bank : public testing::TestWithParam<BankCase> {};

TEST_P(Chapter2Bank, StepsThroughEntriesInOrder) {
  const BankCase& c = GetParam();
  std::string wait;
  for (int w = 0; w < c.waits; ++w) wait += "x ";
  std::string keys = std::string("2 ENTER ") + c.item + " ENTER ";
  for (int k = 0; k < 11; ++k) keys += wait + "2 ENTER ";
  keys += wait + "1 ENTER " + c.item + " ENTER " + wait + "1 ENTER";
  Rig rig(keys, 1);
  quenby::Quenby q(rig.rt);
  rig.Run([&] { q.MainStartup(); });

  // Entries 1..10, 1 again, the leave; then 1 after re-entry.
  std::vector<int> order = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 1};
  PageReader page(rig);
  for (size_t k = 0; k < order.size(); ++k) {
    SCOPED_TRACE("question " + std::to_string(k + 1));
    std::optional<DrawOp> erase;
    while ((erase = page.NextErase()) && !(erase->x1 == c.area.x1 && erase->y1 == c.area.y1 &&
                                          erase->x2 == c.area.x2 && erase->y2 == c.area.y2)) {
    }
    ASSERT_TRUE(erase) << "question area not erased";
    // No key between the erase and the expression: it belongs to this question.
    ASSERT_TRUE(page.Expect({0, c.expressions[static_cast<size_t>(order[k] - 1)], c.exprX, c.exprY, 0}));
  }
}

DrawOp Area(float x1, float y1, float x2, float y2) {
  DrawOp op;
  op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
  return op;
}

INSTANTIATE_TEST_SUITE_P(
    Types, Chapter2Bank,
    testing::Values(BankCase{"PairOne", "1", 1, 136, 80,
                             {"6x+4+3x", "-5x+7+4x", "12y-3+5y", "-3a+2a-1", "a-b-6b", "6x^2+4x+3x", "-3a^2-2a+a^2",
                              "5ab+ab-6", "-8y-4y+y", "-8x^2-4x^2-x^2"},
                             Area(40, 30, 720, 280)},
                    BankCase{"PairTwo", "2", 1, 136, 80,
                             {"6a-2b+3b-4a", "4a+5b-6c+7a-8c", "4x-7y+x+5y", "3x-7y-x+2y", "xy+x-5xy-2x",
                              "x^2+3x+1-4x+2x^2", "x^2-4x+2+3x", "-3x^2+5x-3x+x^2", "y^2-3y-3y^2+2y",
                              "-a^2+3a-4a+5a^2"},
                             Area(40, 30, 720, 280)},
                    BankCase{"Collect", "4", 2, 140, 85,
                             {"6a-2b+3b-4a", "x^2+3x+1-4x+2x^2", "4a+5b-6c+7a-8c", "x^2-4x+2+3x", "4x-7y+x+5y",
                              "-3x^2+5x-3x+x^2", "3x-7y-x+2y", "y^2-3y-3y^2+2y", "xy+x-5xy-2x",
                              "-a^2+3a-4a+5a^2"},
                             Area(40, 30, 720, 270)}),
    [](const testing::TestParamInfo<BankCase>& p) { return std::string(p.param.name); });

// ---- the review type's draws ----

// One review question per seed: the draws in order a, b, c, d, letter, as an independent
// generator with the same seed gives them; the texts, and a block that covers the page.
TEST(Chapter2Review, DrawsAndTextsOverManySeeds) {
  const std::string heading = "復習　次の計算をしなさい。";
  const float blockRight = EndOf(heading, 40) + 40;
  const char* letters[] = {"x", "y", "a", "b"};
  std::set<float> collected;
  int raised = 0;
  for (long long seed = 1; seed <= 400; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Rig rig("2 ENTER 3 ENTER x x", seed);
    quenby::Quenby q(rig.rt);
    rig.Run([&] { q.MainStartup(); });

    plat::Runtime same;
    same.ForceSeed(seed);
    same.Randomize(0);
    float draw[4];
    for (float& v : draw) v = plat::Int(same.Rnd() * 9 + 2);
    float a = draw[0], b = draw[1], c = draw[2], d = draw[3];
    if (a == c) a += 1, ++raised;
    int p = static_cast<int>(plat::Int(same.Rnd() * 4 + 2));

    ASSERT_EQ(q.T_a(1), a);
    ASSERT_EQ(q.T_a(2), b);
    ASSERT_EQ(q.T_a(3), -c);
    ASSERT_EQ(q.T_a(4), d);
    ASSERT_EQ(q.T_a(5), a - c);
    ASSERT_EQ(q.T_a(6), b + d);
    ASSERT_EQ(q.X_sa(1), letters[p - 2]);
    ASSERT_EQ(q.X_sa(2), q.X_sa(1));
    collected.insert(a - c);

    // Term texts: signs on the later terms, no 0, 1 or -1 as a coefficient.
    EXPECT_EQ(q.T_sa(2), "+" + plat::Str(b).substr(1));
    EXPECT_EQ(q.T_sa(3), plat::Str(-c));
    EXPECT_EQ(q.T_sa(4), "+" + plat::Str(d).substr(1));
    EXPECT_EQ(q.T_sa(6), "+" + plat::Str(b + d).substr(1));
    const std::string coef = a - c == 1 ? "" : a - c == -1 ? "-" : a - c > 0 ? plat::Str(a - c).substr(1)
                                                                              : plat::Str(a - c);
    EXPECT_EQ(q.T_sa(5), coef);

    // Every glyph of the question lies inside the block erased before it.
    PageReader page(rig);
    std::optional<DrawOp> erase;
    while ((erase = page.NextErase()) && erase->y1 != 80) {
    }
    ASSERT_TRUE(erase);
    EXPECT_EQ(erase->x1, 40);
    EXPECT_EQ(erase->x2, blockRight);
    EXPECT_EQ(erase->y2, 260);
    for (const DrawOp& t : page.PageInkLeft(true)) {
      EXPECT_GE(t.x1, 40);
      EXPECT_LE(t.x1 + 27, blockRight) << t.text;
      EXPECT_LE(t.y1 + 48, 260) << t.text;
    }
  }
  EXPECT_GT(raised, 0);
  EXPECT_EQ(collected.count(0), 0u);
  EXPECT_EQ(collected.count(1), 1u);
  EXPECT_EQ(collected.count(-1), 1u);
  EXPECT_EQ(*collected.begin(), -8);
  EXPECT_EQ(*collected.rbegin(), 8);
}

// The block under the heading keeps the heading's width for every question, although each
// question's rows move the anchors.
TEST(Chapter2Review, EachQuestionErasesTheSameBlockAndKeepsTheHeading) {
  Rig rig("2 ENTER 3 ENTER x x 2 ENTER x x 2 ENTER x x 1 ENTER", 5);
  quenby::Quenby q(rig.rt);
  rig.Run([&] { q.MainStartup(); });
  const float blockRight = EndOf("復習　次の計算をしなさい。", 40) + 40;
  std::vector<DrawOp> blocks;
  int pageErases = 0;
  for (auto& e : rig.rec.entries) {
    const DrawOp& op = e.op;
    if (e.isKey || op.kind != DrawOp::kBox || op.fill != 15) continue;
    if (op.x1 == 0 && op.y1 == 0 && op.x2 == 1760 && op.y2 == 1300) ++pageErases;
    if (op.y1 == 80) blocks.push_back(op);
  }
  EXPECT_EQ(pageErases, 1);
  ASSERT_EQ(blocks.size(), 3u);
  for (const DrawOp& b : blocks) {
    EXPECT_EQ(b.x1, 40);
    EXPECT_EQ(b.x2, blockRight);
    EXPECT_EQ(b.y2, 260);
  }
  // The heading is drawn once; the closing follows the third question.
  int headings = 0;
  for (const DrawOp& t : rig.VisibleTexts()) headings += t.text == "復" && t.y1 < 630 ? 1 : 0;
  EXPECT_EQ(headings, 1);
}

}  // namespace
