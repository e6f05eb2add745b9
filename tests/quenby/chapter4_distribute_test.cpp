// Chapter 4's item line and type ①: seeded replays of both forms read back from the drawing
// calls, the numbers and arithmetic over many seeds, the repeat guard, and the leave path.
#include <gtest/gtest.h>

#include <set>

#include "tests/quenby/chapter4_rig.h"

namespace {

using namespace ch4test;

constexpr long long kFirstFormExample = 10693;   // first example -3(x+4y-2)
constexpr long long kSecondFormExample = 10801;  // second example (x+4y-2)×(-3)

struct HeadingCase {
  int type;
  float x, y;
  std::string text;
  char colour;
};

// Each item of the line opens its own type, which whitens the page and writes its heading.
TEST(Chapter4, ItemsOpenTheirTypes) {
  const std::vector<HeadingCase> cases = {
      {1, 40, 30, "Q1　分配法則を使って、次の計算をしなさい。", '0'},
      {2, 80, 30, "Q2　分配法則を使って、次の計算をしなさい。", '0'},
      {3, 40, 30, "Q3 次の計算をしなさい。", '0'},
      {4, 40, 30, "Q4 次の計算をしなさい。", '0'},
      {5, 40, 30, "Q5 次の計算をしなさい。", '3'},
      {6, 80, 30, "Q6　通分しなさい。", '3'},
      {7, 40, 18, "Q7　次の計算をしなさい。", '3'},
  };
  for (const HeadingCase& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    TypeRun run(c.type, "", 3);
    EXPECT_FALSE(run.Run());
    Line heading = ReadLine(Snapshot(run.rig), c.y);
    EXPECT_EQ(heading.text, c.text);
    EXPECT_EQ(heading.x, c.x);
    EXPECT_EQ(heading.colours, Paint(c.text, c.colour));
    EXPECT_TRUE(heading.contiguous);
    // Once the item is read, the type whitens the page from the top-left corner before its
    // heading (the main menu's own erase came before the item line and does not count).
    const auto& es = run.rig.rec.entries;
    size_t itemRead = 0;
    for (size_t i = 0; i < es.size(); ++i)
      if (es[i].isKey) itemRead = i;
    size_t whitened = es.size(), firstText = es.size();
    for (size_t i = itemRead + 1; i < es.size(); ++i) {
      const DrawOp& op = es[i].op;
      if (whitened == es.size() && op.kind == DrawOp::kBox && op.x1 == 0 && op.y1 == 0 && op.colour == 15 &&
          op.fill == 15 && op.x2 >= 1320 && op.y2 >= 720)
        whitened = i;
      if (firstText == es.size() && op.kind == DrawOp::kText && op.y1 < 630) firstText = i;
    }
    EXPECT_LT(whitened, firstText) << "no whitening between the item and the heading";
  }
}

// A form's worked example: its circled marker from (40, y) in colour 3, its problem from
// (80, y) in colour 0 after `keys` keys, and its result from (40, resultY) in colour 5.
void ExpectExample(const Page& page, float y, const std::string& marker, const std::string& problem, int keys,
                   float resultY, const std::string& result) {
  const Line m = ReadLine(page, y);
  EXPECT_EQ(plat::KLeft(m.text, 1), marker);
  EXPECT_EQ(m.x, 40);
  EXPECT_EQ(m.colours[0], '3');
  const Line p = ReadLine(page, y, 80);
  EXPECT_EQ(p.text, problem);
  EXPECT_EQ(p.x, 80);
  EXPECT_EQ(p.colours, Paint(p.text, '0'));
  EXPECT_TRUE(p.contiguous);
  EXPECT_EQ(p.keysBefore, keys);
  const Line r = ReadLine(page, resultY);
  EXPECT_EQ(r.text, result);
  EXPECT_EQ(r.x, 40);
  EXPECT_EQ(r.colours, Paint(r.text, '5'));
  EXPECT_TRUE(r.contiguous);
}

// m = -3, a = 1, b = 4, c = -2: -3(x+4y-2) = -3x-12y+6, an arc before each product.
TEST(Chapter4Distribute, FirstFormStepByStep) {
  TypeRun run(1, Keys(6), kFirstFormExample);
  EXPECT_FALSE(run.Run());  // at the next-step banner
  const Page page = Snapshot(run.rig);
  ExpectExample(page, 140, "①", "-3(x+4y-2)", 4, 210, "=-3x-12y+6");

  // From the factor (its start + 27) to each term (its start + 27), along the top of the line.
  ASSERT_EQ(page.arcs.size(), 3u);
  ExpectArc(page.arcs[0], 9, {107, 140}, {188, 140}, 16);
  ExpectArc(page.arcs[1], 7, {107, 140}, {215, 140}, 32);
  ExpectArc(page.arcs[2], 11, {107, 140}, {296, 140}, 40);

  ExpectStages(run.rig, {210},
               {
                   {4, 0, 0, {""}},
                   {5, 1, 0, {""}},
                   {6, 1, 0, {"=-3x"}},
                   {7, 2, 0, {"=-3x"}},
                   {8, 2, 0, {"=-3x-12y"}},
                   {9, 3, 0, {"=-3x-12y"}},
                   {10, 3, 0, {"=-3x-12y+6"}},
               });
}

// Answering 1 at the first example goes on to the second form, under the first form's last
// example: (x+4y-2)×(-3) = -3x-12y+6, the arcs from the factor at the end back to the terms.
TEST(Chapter4Distribute, OneLeadsIntoTheSecondForm) {
  TypeRun run(1, Keys(6) + " 1 ENTER " + Keys(6), kSecondFormExample);
  EXPECT_FALSE(run.Run());
  const Page page = Snapshot(run.rig);
  // the first form's example stays above
  EXPECT_EQ(ReadLine(page, 140, 80).keysBefore, 4);
  EXPECT_EQ(ReadLine(page, 210).colours, Paint(ReadLine(page, 210).text, '5'));
  EXPECT_EQ(Eval(ReadLine(page, 140, 80).text), Eval(ReadLine(page, 210).text));

  ExpectExample(page, 350, "②", "(x+4y-2)×(-3)", 12, 430, "=-3x-12y+6");

  ASSERT_EQ(page.arcs.size(), 6u);
  ExpectArc(page.arcs[3], 9, {350, 350}, {134, 350}, 40);
  ExpectArc(page.arcs[4], 7, {350, 350}, {161, 350}, 32);
  ExpectArc(page.arcs[5], 11, {350, 350}, {242, 350}, 16);
  for (int k = 3; k < 6; ++k) EXPECT_LE(page.arcs[k].Bottom(), 350.05f);  // above the line
}

// Leaving the second form shows the item line under the page, which stays as it is, and
// leaves the pen width at 5.
TEST(Chapter4Distribute, LeavingReturnsToTheItemLine) {
  TypeRun run(1, Keys(6) + " 1 ENTER " + Keys(6) + " 1 ENTER", kSecondFormExample);
  EXPECT_FALSE(run.Run());  // at the item line
  const Page page = Snapshot(run.rig);
  for (float y : {140.f, 210.f, 350.f, 430.f}) EXPECT_FALSE(ReadLine(page, y).Empty()) << y;
  EXPECT_EQ(page.arcs.size(), 6u);
  int lastItemLine = -1, lastPageErase = -1;
  const auto& es = run.rig.rec.entries;
  for (size_t i = 0; i < es.size(); ++i) {
    if (es[i].isKey) continue;
    const DrawOp& op = es[i].op;
    if (op.kind == DrawOp::kText && op.text == "⑧" && op.y1 == 666) lastItemLine = static_cast<int>(i);
    if (op.kind == DrawOp::kBox && op.fill == 15 && op.y1 < 630) lastPageErase = static_cast<int>(i);
  }
  EXPECT_GT(lastItemLine, lastPageErase);
  EXPECT_EQ(run.rig.rt.GetDrawWidth(), 5);
}

// The numbers of both forms over many seeds: their ranges, both signs, the arithmetic of the
// page, a digit kept for a constant of 1 and none for a coefficient of 1.
TEST(Chapter4Distribute, NumbersAndArithmeticOverManySeeds) {
  std::set<float> seen[5];
  for (long long seed = 1; seed <= 150; ++seed) {
    TypeRun run(1, Keys(6) + " 1 ENTER " + Keys(6), seed);
    EXPECT_FALSE(run.Run());
    auto& T = run.q.T_a;
    ASSERT_TRUE(std::abs(T(1)) >= 2 && std::abs(T(1)) <= 6) << seed;
    ASSERT_TRUE(std::abs(T(2)) >= 1 && std::abs(T(2)) <= 7) << seed;
    ASSERT_TRUE(std::abs(T(3)) >= 2 && std::abs(T(3)) <= 6) << seed;
    ASSERT_TRUE(std::abs(T(4)) >= 1 && std::abs(T(4)) <= 8) << seed;
    for (int k = 1; k <= 4; ++k) seen[k].insert(T(k));
    const Page page = Snapshot(run.rig);
    for (auto [question, answer] : {std::pair{140.f, 210.f}, std::pair{350.f, 430.f}}) {
      SCOPED_TRACE("seed " + std::to_string(seed) + " line " + std::to_string(question));
      const std::string q = ReadLine(page, question, 80).text, r = ReadLine(page, answer).text;
      const Lin value = Eval(q);
      ASSERT_TRUE(value.ok) << q;
      EXPECT_EQ(Eval(r), value) << q << " " << r;
      EXPECT_FALSE(ShowsMinusZero(q + r)) << q << " " << r;
      EXPECT_FALSE(ShowsUnitCoefficient(q)) << q;
      // the constant keeps its digit, also 1
      const size_t close = q.find(')');
      ASSERT_NE(close, std::string::npos) << q;
      EXPECT_TRUE(q[close - 1] >= '1' && q[close - 1] <= '9') << q;
    }
  }
  EXPECT_EQ(seen[1].size(), 10u);
  EXPECT_EQ(seen[2].size(), 14u);
  EXPECT_EQ(seen[3].size(), 10u);
  EXPECT_EQ(seen[4].size(), 16u);
}

// m never equals the value kept in FMAESU: not the last m of the form, not the last m of the
// first form when the second begins, not what another type left there.
TEST(Chapter4Distribute, FactorNeverRepeats) {
  std::string keys;
  for (int i = 0; i < 8; ++i) keys += Keys(6) + " 2 ENTER ";
  keys += Keys(6) + " 1 ENTER ";
  for (int i = 0; i < 8; ++i) keys += Keys(6) + " 2 ENTER ";
  TypeRun run(1, keys, 77);
  EXPECT_FALSE(run.Run());
  std::vector<Q> factors;
  for (int n = 0; n < 18; ++n) {
    const int done = 4 + 8 * n + 6;  // the n-th example fully drawn
    const Page page = Snapshot(run.rig, done);
    const float y = n < 9 ? 140 : 350;
    const std::string q = ReadLine(page, y, 80).text;
    const std::string m = n < 9 ? q.substr(0, q.find('(')) : q.substr(q.rfind("×") + 2);
    factors.push_back(Eval(m).Const());
  }
  for (size_t n = 1; n < factors.size(); ++n) EXPECT_FALSE(factors[n] == factors[n - 1]) << n;

  ExpectKeptValueAvoided(1, {-6, -3, 2, 5});
}

}  // namespace
