// Chapter 3, adding and subtracting in a row: seeded replays of a question read back from
// the drawing calls, the random conditions over many seeds, and the leave path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "programs/quenby/quenby.h"
#include "tests/harness.h"

using testing_harness::DrawOp;
using testing_harness::ReadGlyph;
using testing_harness::Rig;

namespace {

// One character of a typeset line: the pen cell it was drawn from, read back from the glyph
// or the strokes the typesetter made for it.
struct Glyph {
  float x, y;
  std::string ch;
  int colour;
  int keysBefore;  // keys read before it was drawn
};

// Glyphs drawn once the type has been chosen: "3 ENTER" at the main menu and the type's number
// and ENTER on the item line are the first four keys.
std::vector<Glyph> Glyphs(const Rig& rig, int fromKey = 4) {
  std::vector<Glyph> out;
  int keys = 0;
  const auto& es = rig.rec.entries;
  for (size_t i = 0; i < es.size(); ++i) {
    if (es[i].isKey) {
      ++keys;
      continue;
    }
    const DrawOp& op = es[i].op;
    testing_harness::Glyph g;
    const int calls = ReadGlyph(op, i + 1 < es.size() && !es[i + 1].isKey ? &es[i + 1].op : nullptr, g);
    if (calls == 0) continue;
    if (keys >= fromKey && op.y1 < 720) out.push_back({g.x, g.y, g.ch, g.colour, keys});
    i += static_cast<size_t>(calls - 1);
  }
  return out;
}

// A line of glyphs at one y, left to right; a one-byte blank shows as a gap of 27 and is
// read back as " " (colour " ").
struct Line {
  std::string text, colours;
  float x = -1;
  int keysBefore = -1;
  bool contiguous = true;  // each glyph starts where the one before ended, blanks aside
};

float Advance(const std::string& ch) { return ch == "=" ? 32 : ch.size() > 1 ? 34 : 27; }

Line LineAt(const std::vector<Glyph>& glyphs, float y) {
  std::vector<Glyph> row;
  for (const Glyph& g : glyphs)
    if (g.y == y) row.push_back(g);
  std::stable_sort(row.begin(), row.end(), [](const Glyph& a, const Glyph& b) { return a.x < b.x; });
  Line line;
  for (size_t i = 0; i < row.size(); ++i) {
    if (i == 0) {
      line.x = row[i].x;
    } else {
      float gap = row[i].x - (row[i - 1].x + Advance(row[i - 1].ch));
      for (; gap >= 27; gap -= 27) line.text += ' ', line.colours += ' ';
      if (gap != 0) line.contiguous = false;
    }
    line.text += row[i].ch;
    line.colours += std::to_string(row[i].colour);
    line.keysBefore = std::max(line.keysBefore, row[i].keysBefore);
  }
  return line;
}

// The colour string of a text drawn in one colour: a digit per character, " " per blank.
std::string Paint(const std::string& text, char colour) {
  std::string out;
  for (unsigned char c : text) {
    if ((c & 0xC0) == 0x80) continue;  // UTF-8 continuation byte
    out += c == ' ' ? ' ' : colour;
  }
  return out;
}

struct RowCase {
  float y;
  std::string text;
  float x;
  std::string colours;
  int keysBefore;  // 4 for the page as first shown ("3 ENTER" and "1 ENTER"), then one per step
};

void ExpectRows(const Rig& rig, const std::vector<RowCase>& rows) {
  auto glyphs = Glyphs(rig);
  for (const RowCase& r : rows) {
    SCOPED_TRACE("row at y " + std::to_string(static_cast<int>(r.y)) + ": " + r.text);
    Line line = LineAt(glyphs, r.y);
    EXPECT_EQ(line.text, r.text);
    EXPECT_EQ(line.x, r.x);
    EXPECT_EQ(line.colours, r.colours);
    EXPECT_EQ(line.keysBefore, r.keysBefore);
    EXPECT_TRUE(line.contiguous);
  }
}

// Runs the program into chapter 3 and the given type; keys follow.
struct TypeRun {
  Rig rig;
  quenby::Quenby q{rig.rt};
  TypeRun(int type, const std::string& keys, long long seed)
      : rig("3 ENTER " + std::to_string(type) + " ENTER " + keys, seed) {}
  bool Run() {
    return rig.Run([&] { q.MainStartup(); });
  }
};

constexpr long long kAddExampleSeed = 3944;      // 5, -3, -4, 7
constexpr long long kSubtractExampleSeed = 42393;   // 5, -3 minus 4, -7

struct StepCase {
  int type;
  long long seed;
  std::string keys;  // one per revealed step
  std::vector<RowCase> rows;
};

// The worked examples of the question types, each drawn a step per key.
TEST(Chapter3Row, QuestionStepByStep) {
  const std::vector<StepCase> cases = {
      {1, kAddExampleSeed, "x x x x",
       {{36, "Q1　次の2つの式をたしなさい。", 48, Paint("Q1　次の2つの式をたしなさい。", '3'), 4},
        {91, "5a-3b,-4a+7b", 88, "000000000000", 4},
        {156, "(5a-3b)+(-4a+7b)", 88, "3000003330000003", 5},
        {221, "=5a-3b-4a+7b", 64, "000000000000", 6},
        {286, "=5a-4a-3b+7b", 64, "000000000000", 7},
        {351, "=a+4b", 64, "55555", 8}}},
      {3, kSubtractExampleSeed, "x x x x x",
       {{27, "Q3 左の式から右の式をひきなさい。", 48, Paint("Q3 左の式から右の式をひきなさい。", '3'), 4},
        {92, "5a-3b,4a-7b", 88, "00000000000", 4},
        {157, "(5a-3b)-(4a-7b)", 104, "300000333000003", 5},
        {222, "=(5a-3b)+(-4a+7b)", 64, "00000000303333330", 6},
        {287, "=5a-3b-4a+7b", 64, "000000000000", 7},
        {352, "=5a-4a-3b+7b", 64, "000000000000", 8},
        {417, "=a+4b", 64, "55555", 9}}},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    TypeRun run(c.type, c.keys, c.seed);
    EXPECT_FALSE(run.Run());  // waits at the next-step banner
    ExpectRows(run.rig, c.rows);
  }
}

struct ResultCase {
  int type;
  long long seed;
  std::string result;
};

const char* StepKeys(int type) { return type == 1 ? "x x x x" : "x x x x x"; }
float ResultY(int type) { return type == 1 ? 351 : 417; }

// Collected coefficients of 0, 1 and -1, found by seed.
TEST(Chapter3Row, ResultRowWritesOnesAndZeros) {
  const std::vector<ResultCase> cases = {
      {1, 6826, "=a+4b"}, {1, 234831, "=-a-b"}, {1, 20605, "=3a+b"}, {1, 54934, "=3a-b"},
      {1, 64098, "=4b"},   {1, 120373, "=b"},    {1, 50949, "=-4b"},  {1, 139406, "=-b"},
      {1, 123270, "=7a"},  {1, 176567, "=-a"},    {3, 4897, "=a+4b"},  {3, 29110, "=-a-b"},
      {3, 24669, "=4b"},   {3, 30375, "=b"},    {3, 19491, "=-4b"},  {3, 29128, "=-b"},
      {3, 7973, "=7a"},   {3, 11375, "=-a"},
  };
  for (const ResultCase& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " seed " + std::to_string(c.seed));
    TypeRun run(c.type, StepKeys(c.type), c.seed);
    run.Run();
    Line line = LineAt(Glyphs(run.rig), ResultY(c.type));
    EXPECT_EQ(line.text, c.result);
    EXPECT_EQ(line.x, 64);
    EXPECT_EQ(line.colours, Paint(c.result, '5'));
  }
}

// When both collected coefficients cancel, the result row shows 0 rather than a bare "=".
TEST(Chapter3Row, BothSumsZeroShowsZero) {
  for (auto [type, seed] : {std::pair{1, 32052LL}, std::pair{3, 11592LL}}) {
    SCOPED_TRACE("type " + std::to_string(type));
    TypeRun run(type, StepKeys(type), seed);
    run.Run();
    ASSERT_EQ(run.q.T_a(5), 0);
    ASSERT_EQ(run.q.T_a(6), 0);
    Line line = LineAt(Glyphs(run.rig), ResultY(type));
    EXPECT_EQ(line.text, "=0");
    EXPECT_EQ(line.colours, "55");
  }
}

// The type called on its own, with the arrays the start-up dimensions.
struct DirectRun {
  Rig rig;
  quenby::Quenby q{rig.rt};
  DirectRun(const std::string& keys, long long seed) : rig(keys, seed) {
    q.T_a.Dim(80);
    q.T_sa.Dim(80);
    q.F_a.Dim(40);
    q.F_sa.Dim(40);
    q.KAIX = 1056, q.KAIY = 648;
    rig.rt.Randomize(0);  // takes the forced seed
  }
};

bool IsCoefficient(float v) { return std::abs(v) >= 2 && std::abs(v) <= 9 && v == plat::Int(v); }

TEST(Chapter3Row, AddCoefficientsOverManySeeds) {
  std::set<float> seen[5];
  for (long long seed = 1; seed <= 400; ++seed) {
    DirectRun run("", seed);
    run.rig.Run([&] { run.q.Chapter3AddRow(); });
    auto& T = run.q.T_a;
    for (int k = 1; k <= 4; ++k) {
      ASSERT_TRUE(IsCoefficient(T(k))) << "seed " << seed << " T(" << k << ") = " << T(k);
      seen[k].insert(T(k));
    }
    ASSERT_EQ(T(5), T(1) + T(3));
    ASSERT_EQ(T(6), T(2) + T(4));
  }
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(seen[k].size(), 16u) << "T(" << k << ")";
}

TEST(Chapter3Row, SubtrahendHasOneSignOfEachOverManySeeds) {
  std::set<float> minuend;
  int thirdNegative = 0, fourthNegative = 0;
  for (long long seed = 1; seed <= 400; ++seed) {
    DirectRun run("", seed);
    run.rig.Run([&] { run.q.Chapter3SubtractRow(); });
    auto& T = run.q.T_a;
    auto& F = run.q.F_a;
    for (int k = 1; k <= 4; ++k) ASSERT_TRUE(IsCoefficient(F(k))) << "seed " << seed << " F(" << k << ")";
    ASSERT_LT(F(3) * F(4), 0) << "seed " << seed;
    (F(3) < 0 ? thirdNegative : fourthNegative)++;
    minuend.insert(F(1));
    minuend.insert(F(2));
    ASSERT_EQ(T(1), F(1));
    ASSERT_EQ(T(2), F(2));
    ASSERT_EQ(T(3), -F(3));
    ASSERT_EQ(T(4), -F(4));
    ASSERT_EQ(T(5), F(1) - F(3));
    ASSERT_EQ(T(6), F(2) - F(4));
  }
  EXPECT_GT(thirdNegative, 150);
  EXPECT_GT(fourthNegative, 150);
  EXPECT_EQ(minuend.size(), 16u);  // the minuend's signs are free
}

struct SummaryCase {
  int type;
  long long seed;
  std::vector<RowCase> lines;
};

// Typing 1 at the next-step banner draws the summary over the page and shows the item line
// again without erasing anything above the prompt band.
TEST(Chapter3Row, LeavingDrawsSummaryAndReturnsToItemLine) {
  const std::vector<SummaryCase> cases = {
      {1, kAddExampleSeed,
       {{60, "<式の加法の計算>", 600 + 81, Paint("<式の加法の計算>", '7'), 10},
        {120, "①　それぞれの式に（　）をつける。", 600, Paint("①　それぞれの式に（　）をつける。", '0'), 10},
        {180, "②　+ でつなぐ。", 600, Paint("②　+ でつなぐ。", '0'), 10},
        {240, "③　（　）をはずす。", 600, Paint("③　（　）をはずす。", '0'), 10},
        {300, "④　同類項をまとめる。", 600, Paint("④　同類項をまとめる。", '0'), 10}}},
      {3, kSubtractExampleSeed,
       {{60, "<式の減法の計算>", 600 + 81, Paint("<式の減法の計算>", '7'), 11},
        {120, "①　それぞれの式に（　）をつける。", 600, Paint("①　それぞれの式に（　）をつける。", '0'), 11},
        {180, "②　- でつなぐ。", 600, Paint("②　- でつなぐ。", '0'), 11},
        {240, "③　+ にする。", 600, Paint("③　+ にする。", '3'), 11},
        {300, "　 ( )の中の項は、", 600, Paint("　 ( )の中の項は、", '3'), 11},
        {350, "　 すべて符号を変える", 600, Paint("　 すべて符号を変える", '3'), 11},
        {410, "④　（　）をはずす。", 600, Paint("④　（　）をはずす。", '0'), 11},
        {470, "⑤　同類項をまとめる。", 600, Paint("⑤　同類項をまとめる。", '0'), 11}}},
  };
  for (const SummaryCase& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    TypeRun run(c.type, std::string(StepKeys(c.type)) + " 1 ENTER", c.seed);
    EXPECT_FALSE(run.Run());  // waits at the item line
    ExpectRows(run.rig, c.lines);
    // After the summary's last line: no erase above the prompt band, then the item line.
    bool summaryDone = false, itemLine = false;
    for (const auto& e : run.rig.rec.entries) {
      if (e.isKey) continue;
      if (!summaryDone) {
        summaryDone = e.op.kind == DrawOp::kText && e.op.y1 == c.lines.back().y && e.op.text == "。";
        continue;
      }
      if (e.op.kind == DrawOp::kBox && e.op.fill == 15) {
        EXPECT_GE(e.op.y1, 600) << "erased after the summary";
      }
      if (e.op.kind == DrawOp::kText && e.op.text == "⑤" && e.op.y1 == 666) itemLine = true;
    }
    EXPECT_TRUE(summaryDone);
    EXPECT_TRUE(itemLine);
  }
}

TEST(Chapter3Row, NextQuestionsThenBackToMainMenu) {
  TypeRun run(1, "x x x x 2 ENTER x x x x 1 ENTER 3 ENTER x x x x x 1 ENTER 5 ENTER 7 ENTER", 5);
  EXPECT_TRUE(run.Run());
}

// The chapter sets no pen width: the width in force on entry is the width on leaving.
TEST(Chapter3Row, KeepsThePenWidthItFinds) {
  for (auto type : {&quenby::Quenby::Chapter3AddRow, &quenby::Quenby::Chapter3SubtractRow}) {
    DirectRun run("x x x x x 1 ENTER", 7);
    run.rig.rt.SetDrawWidth(7);
    EXPECT_TRUE(run.rig.Run([&] { (run.q.*type)(); }));
    EXPECT_EQ(run.rig.rt.GetDrawWidth(), 7);
  }
}

}  // namespace
