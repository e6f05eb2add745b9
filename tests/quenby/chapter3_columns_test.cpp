// Chapter 3, types 2 and 4: adding and subtracting polynomials in columns.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "platform/basic.h"
#include "programs/quenby/quenby.h"
#include "tests/harness.h"

namespace {

using plat::DrawOp;
using testing_harness::Glyph;
using testing_harness::IsErase;
using testing_harness::LastErase;
using testing_harness::Rig;

// The glyphs of ops[from, to) whose pen lies in the band xMin <= x < xMax above y 600.
std::vector<Glyph> Decode(const std::vector<DrawOp>& ops, size_t from, size_t to, float xMin, float xMax) {
  // Every glyph the harness decodes from the range is taken first, then only those inside the
  // column band and above y 600 are kept, so anything drawn at y 600 or lower never enters a
  // comparison.
  std::vector<Glyph> out = testing_harness::Decode(ops, from, to);
  // Filtering after decoding lets one range be read two ways: the question columns with x below
  // 580, and the summary to their right with x from 580 on.
  std::erase_if(out, [&](const Glyph& g) { return g.x < xMin || g.x >= xMax || g.y >= 600; });
  return out;
}

// The glyphs a text leaves when typeset from (x, y): a blank takes a cell and draws nothing.
void Lay(std::vector<Glyph>& out, const std::string& text, float x, float y, int colour) {
  // Each character moves the pen by a fixed cell, 34 for a double-byte character and 27 otherwise.
  // Example: " -2a" from x 144 puts '-' at 171, '2' at 198 and 'a' at 225, so its last cell ends
  // at 252, the right edge the random test expects of the a-column.
  for (const std::string& ch : plat::Chars(text)) {
    // A blank is not drawn but still takes its 27, so leading blanks right-align a short term such
    // as " +3" (ending at 481) with wider terms in the same column.
    if (ch != " ") out.push_back({x, y, ch, colour});
    x += plat::IsDoubleByte(ch) ? 34 : 27;
  }
}

// One expected run of text. key marks a run that shows only after a key press; a key run with
// empty text still counts as a press that reveals nothing.
struct Row {
  bool key;
  std::string text;
  float x, y;
  int colour;
};

// The laid glyphs are sorted, so the expected list does not depend on the order in which the rows
// are listed.
std::vector<Glyph> Laid(const std::vector<Row>& rows) {
  std::vector<Glyph> out;
  for (const Row& r : rows) Lay(out, r.text, r.x, r.y, r.colour);
  std::sort(out.begin(), out.end());
  return out;
}

// Each copy of the token is followed by a blank, so more keys can be appended directly; n of zero
// gives an empty string.
std::string Repeat(const std::string& token, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += token + " ";
  return s;
}

// A fixed seed and the whole page it must produce. The number of key rows equals the number of key
// presses the question takes.
struct ColumnCase {
  int type;  // item 2 or 4
  long long seed;
  std::vector<Row> rows;  // the page of the question, in drawing order
};

// The two headings differ only in the item number; in the cases the type-4 heading is drawn in
// colour 3 and the type-2 heading in colour 0.
constexpr const char* kQ2 = "Q2　次の計算をしなさい。";
constexpr const char* kQ4 = "Q4　次の計算をしなさい。";

const std::vector<ColumnCase>& Cases() {
  // The seeds fix the draws, so each result row can be checked by hand: seed 1044441 gives the
  // rows -2a+6b+3 and 5a+6b+7, which add to 3a, 12b, 10 and subtract to -7a, 0, -4, with the zero
  // b cell left empty.
  static const std::vector<ColumnCase> cases = {
      // -2a+6b+3 and 5a+6b+7: two-digit results fill their cells; a positive a result keeps a blank.
      {2, 1044441, {{false, kQ2, 80, 18, 0},       {false, " -2a", 144, 122, 0}, {false, " +6b", 272, 122, 0},
              {false, " +3", 400, 122, 0},   {false, "+)", 80, 174, 0},    {false, "  5a", 144, 174, 0},
              {false, " +6b", 272, 174, 0},  {false, " +7", 400, 174, 0},  {true, "  3a", 144, 256, 3},
              {true, "+12b", 272, 256, 3},   {true, "+10", 400, 256, 3}}},
      // Coefficients 1 and -1 are bare letters; a constant keeps its digit.
      {2, 67292074, {{false, kQ2, 80, 18, 0},      {false, "   a", 144, 122, 0}, {false, " -2b", 272, 122, 0},
                {false, " +2", 400, 122, 0},  {false, "+)", 80, 174, 0},    {false, " -5a", 144, 174, 0},
                {false, "  +b", 272, 174, 0}, {false, " +2", 400, 174, 0},  {true, " -4a", 144, 256, 3},
                {true, "  -b", 272, 256, 3},  {true, " +4", 400, 256, 3}}},
      // The a-terms cancel: the b result leads, without its plus sign, one cell further right.
      {2, 1088268, {{false, kQ2, 80, 18, 0},      {false, "  3a", 144, 122, 0}, {false, " +4b", 272, 122, 0},
                {false, " -2", 400, 122, 0},  {false, "+)", 80, 174, 0},    {false, " -3a", 144, 174, 0},
                {false, " +8b", 272, 174, 0}, {false, " -8", 400, 174, 0},  {true, "", 144, 256, 3},
                {true, "12b", 304, 256, 3},   {true, "-10", 400, 256, 3}}},
      // A negative leading b result keeps its sign and moves too.
      {2, 25379751, {{false, kQ2, 80, 18, 0},      {false, "  8a", 144, 122, 0}, {false, " +5b", 272, 122, 0},
                {false, " +5", 400, 122, 0},  {false, "+)", 80, 174, 0},    {false, " -8a", 144, 174, 0},
                {false, " -8b", 272, 174, 0}, {false, " -5", 400, 174, 0},  {true, "", 144, 256, 3},
                {true, " -3b", 304, 256, 3},  {true, "", 400, 256, 3}}},
      {2, 56263735, {{false, kQ2, 80, 18, 0},      {false, " -9a", 144, 122, 0}, {false, " -3b", 272, 122, 0},
               {false, " -9", 400, 122, 0},  {false, "+)", 80, 174, 0},    {false, "  9a", 144, 174, 0},
               {false, " +2b", 272, 174, 0}, {false, " -8", 400, 174, 0},  {true, "", 144, 256, 3},
               {true, "  -b", 304, 256, 3},  {true, "-17", 400, 256, 3}}},
      // Both letter columns cancel: only the constant shows, with its sign.
      {2, 21182079, {{false, kQ2, 80, 18, 0},      {false, "  8a", 144, 122, 0}, {false, " -3b", 272, 122, 0},
               {false, " +1", 400, 122, 0},  {false, "+)", 80, 174, 0},    {false, " -8a", 144, 174, 0},
               {false, " +3b", 272, 174, 0}, {false, " +9", 400, 174, 0},  {true, "", 144, 256, 3},
               {true, "", 304, 256, 3},      {true, "+10", 400, 256, 3}}},
      // -2a+6b+3 minus 5a+6b+7: the changed signs stand over the sign cells of the second row.
      {4, 1044441, {{false, kQ4, 80, 18, 3},       {false, " -2a", 144, 122, 0}, {false, " +6b", 272, 122, 0},
              {false, " +3", 400, 122, 0},   {false, "-)", 80, 174, 0},    {false, "  5a", 144, 174, 0},
              {false, " +6b", 272, 174, 0},  {false, " +7", 400, 174, 0},  {true, "+", 80, 159, 3},
              {true, "-", 166, 159, 3},      {true, "-", 294, 159, 3},     {true, "-", 422, 159, 3},
              {true, " -7a", 144, 256, 3},   {true, "", 272, 256, 3},      {true, " -4", 400, 256, 3}}},
      {4, 54577917, {{false, kQ4, 80, 18, 3},       {false, "  9a", 144, 122, 0}, {false, " +2b", 272, 122, 0},
               {false, " +1", 400, 122, 0},   {false, "-)", 80, 174, 0},    {false, " -9a", 144, 174, 0},
               {false, " -8b", 272, 174, 0},  {false, " -5", 400, 174, 0},  {true, "+", 80, 159, 3},
               {true, "+", 166, 159, 3},      {true, "+", 294, 159, 3},     {true, "+", 422, 159, 3},
               {true, " 18a", 144, 256, 3},   {true, "+10b", 272, 256, 3},  {true, " +6", 400, 256, 3}}},
      // Only the b difference is left, and it is 1: the bare letter, moved right.
      {4, 10763795, {{false, kQ4, 80, 18, 3},      {false, "  8a", 144, 122, 0}, {false, " +6b", 272, 122, 0},
                {false, " -8", 400, 122, 0},  {false, "-)", 80, 174, 0},    {false, "  8a", 144, 174, 0},
                {false, " +5b", 272, 174, 0}, {false, " -8", 400, 174, 0},  {true, "+", 80, 159, 3},
                {true, "-", 166, 159, 3},     {true, "-", 294, 159, 3},     {true, "+", 422, 159, 3},
                {true, "", 144, 256, 3},      {true, "  b", 304, 256, 3},   {true, "", 400, 256, 3}}},
  };
  return cases;
}

void PrintTo(const ColumnCase& c, std::ostream* os) { *os << "type " << c.type << ", seed " << c.seed; }

// Type-2 cases have 3 key rows (the result cells); type-4 cases have 7 (four sign cells, then
// three result cells).
int KeyRows(const ColumnCase& c) {
  return static_cast<int>(std::count_if(c.rows.begin(), c.rows.end(), [](const Row& r) { return r.key; }));
}

// The two types erase pages of different widths, and LastErase uses that width to pick out the
// question's own page erase from the other erases.
float EraseWidth(int type) { return type == 2 ? 1200 : 1320; }

class ColumnPage : public testing::TestWithParam<ColumnCase> {};

TEST_P(ColumnPage, EachKeyRevealsTheNextRowAndNothingElse) {
  const ColumnCase& c = GetParam();
  const int steps = KeyRows(c);
  // The question is replayed once for each key count from none to all, so each run shows the page
  // after exactly k presses.
  for (int k = 0; k <= steps; ++k) {
    SCOPED_TRACE("keys pressed: " + std::to_string(k));
    // The leave key is sent only after the last reveal. The run must still end waiting for input,
    // and anything drawn after leaving at x 580 or beyond falls outside the band compared below.
    Rig rig("3 ENTER " + std::to_string(c.type) + " ENTER " + Repeat("x", k) + (k == steps ? "1 ENTER" : ""),
            c.seed);
    quenby::Quenby q(rig.rt);
    EXPECT_FALSE(rig.Run([&] { q.MainStartup(); }));  // waits for the next key
    std::vector<Row> shown;
    int keys = 0;
    for (const Row& r : c.rows)
      if (!r.key || keys++ < k) shown.push_back(r);
    const auto ops = rig.AllOps();
    // Only drawing after the last erase of this question's page is compared, so nothing drawn
    // earlier can leak into the check.
    const size_t page = LastErase(ops, 0, 0, EraseWidth(c.type), 1300);
    ASSERT_LT(page, ops.size());
    EXPECT_EQ(Decode(ops, page, ops.size(), 0, 580), Laid(shown));
  }
}

TEST_P(ColumnPage, ErasesAndDrawsTheRuleWithThePenInForce) {
  const ColumnCase& c = GetParam();
  Rig rig("3 ENTER " + std::to_string(c.type) + " ENTER " + Repeat("x", KeyRows(c)), c.seed);
  quenby::Quenby q(rig.rt);
  rig.Run([&] { q.MainStartup(); });
  const auto ops = rig.AllOps();
  // The full-screen erase on entering the chapter must come before the question's page erase, and
  // the rule is looked for only after the page erase.
  const size_t entry = LastErase(ops, 0, 0, 1760, 1500);
  const size_t page = LastErase(ops, 0, 0, EraseWidth(c.type), 1300);
  ASSERT_LT(entry, page);
  ASSERT_LT(page, ops.size());
  std::vector<DrawOp> rules;
  // Only lines spanning more than 100 across count as the rule, and exactly one of them may follow
  // the page erase.
  for (size_t i = page; i < ops.size(); ++i)
    if (ops[i].kind == DrawOp::kLine && ops[i].x2 - ops[i].x1 > 100) rules.push_back(ops[i]);
  ASSERT_EQ(rules.size(), 1u);
  EXPECT_EQ(rules[0].x1, 80);
  EXPECT_EQ(rules[0].x2, 560);
  EXPECT_EQ(rules[0].y1, 241);
  EXPECT_EQ(rules[0].y2, 241);
  EXPECT_EQ(rules[0].colour, 0);
  EXPECT_EQ(rules[0].width, 3);  // as start-up left it
}

INSTANTIATE_TEST_SUITE_P(Chapter3Columns, ColumnPage, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<ColumnCase>& p) {
                           return "Type" + std::to_string(p.param.type) + "Seed" + std::to_string(p.param.seed);
                         });

// steps is the number of presses that fully reveal one question before the leave key, so the
// summary follows a complete page.
struct SummaryCase {
  int type;
  int steps;
  std::vector<Row> lines;
};

void PrintTo(const SummaryCase& c, std::ostream* os) { *os << "type " << c.type; }

class ColumnSummary : public testing::TestWithParam<SummaryCase> {};

TEST_P(ColumnSummary, LeavingDrawsTheRulesBesideTheLastQuestionThenTheItemLine) {
  const SummaryCase& s = GetParam();
  // Leaving with 1, then item 5, then 7 must let the run finish. The erase made when item 5 brings
  // back the main menu marks where the summary's range ends.
  Rig rig("3 ENTER " + std::to_string(s.type) + " ENTER " + Repeat("x", s.steps) + "1 ENTER 5 ENTER 7 ENTER", 1);
  quenby::Quenby q(rig.rt);
  ASSERT_TRUE(rig.Run([&] { q.MainStartup(); }));
  const auto ops = rig.AllOps();
  size_t menu = 0;  // the main menu's erase after item 5
  // Searching from the end, the loop stops at the last erase of the full 1760 by 1800 area.
  for (size_t i = ops.size(); i-- > 0 && menu == 0;)
    if (IsErase(ops[i], 0, 0, 1760, 1800)) menu = i;
  const size_t page = LastErase(ops, 0, 0, EraseWidth(s.type), 1300);
  ASSERT_LT(page, menu);
  // Only glyphs from x 580 on are compared. This leaves out the question's columns and keeps the
  // summary lines drawn at x 600.
  EXPECT_EQ(Decode(ops, page, menu, 580, 2000), Laid(s.lines));

  // After the summary the item line comes back at (16, 666) with nothing erased in between.
  size_t lastSummary = 0, itemLine = 0;
  // lastSummary follows the latest summary glyph seen so far. itemLine is the first glyph at (16,
  // 666) that comes after some summary glyph.
  for (size_t i = page; i < menu; ++i) {
    if (ops[i].kind == DrawOp::kText && ops[i].x1 >= 600 && ops[i].y1 < 600) lastSummary = i;
    if (itemLine == 0 && lastSummary != 0 && ops[i].kind == DrawOp::kText && ops[i].x1 == 16 && ops[i].y1 == 666)
      itemLine = i;
  }
  ASSERT_NE(itemLine, 0u);
  // Any box above y 600 between the two would mean the page was wiped before the item line came
  // back.
  for (size_t i = lastSummary; i < itemLine; ++i)
    EXPECT_FALSE(ops[i].kind == DrawOp::kBox && ops[i].y1 < 600) << "page erased before the item line";
}

INSTANTIATE_TEST_SUITE_P(
    Chapter3Columns, ColumnSummary,
    testing::Values(SummaryCase{2,
                                3,
                                {{false, "   <縦書きの加法>", 600, 60, 3},
                                 {false, "①　同類項が上下にそろうように", 600, 120, 0},
                                 {false, " 　並べて書く。", 600, 180, 0},
                                 {false, "②　それぞれの項を縦にたす。", 600, 240, 0}}},
                    SummaryCase{4,
                                7,
                                {{false, "   <縦書きの減法>", 600, 60, 3},
                                 {false, "①　同類項が上下にそろうように", 600, 120, 0},
                                 {false, " 　並べて書く。", 600, 180, 0},
                                 {false, "②　+(加法)になおす。", 600, 240, 3},
                                 {false, "　項は、すべて符号を変える", 600, 300, 3},
                                 {false, "③　それぞれの項を縦にたす。", 600, 360, 0}}}),
    [](const testing::TestParamInfo<SummaryCase>& p) { return "Type" + std::to_string(p.param.type); });

TEST(Chapter3Columns, RuleTakesWhateverPenWidthIsInForceAndLeavesIt) {
  Rig rig("", 1);
  quenby::Quenby q(rig.rt);
  // With no keys, the run stops at the main menu, so the pen width can be changed before the
  // chapter starts.
  rig.Run([&] { q.MainStartup(); });  // stops at the main menu
  rig.rt.SetDrawWidth(6);
  rig.keys.Add("2 ENTER x x x 1 ENTER 5 ENTER");
  // The chapter is entered directly, so 2 ENTER picks type 2. Its three presses reveal the result
  // row, and then 1 and item 5 leave.
  ASSERT_TRUE(rig.Run([&] { q.RunChapter(3); }));
  const auto ops = rig.AllOps();
  std::vector<float> widths;
  // 480 is the rule's length, from 80 to 560. Exactly one such line must appear, drawn at width 6,
  // and the width must still be 6 afterwards.
  for (const DrawOp& op : ops)
    if (op.kind == DrawOp::kLine && op.x2 - op.x1 == 480) widths.push_back(op.width);
  EXPECT_EQ(widths, std::vector<float>{6});
  EXPECT_EQ(rig.rt.GetDrawWidth(), 6);
}

// ---- random questions ----

// The numbers a question should draw: four coefficients then two constants, each a digit 1-9
// followed by a coin that makes it negative on 2.
std::vector<float> ExpectedDraws(long long seed) {
  // The seeded draws come in pairs. The first gives n = Int(d * 9 + 1), from 1 to 9; the second
  // gives p = Int(d * 2 + 1), which is 1 or 2. Example: draws 0.5 and 0.7 give n = 5 and p = 2,
  // hence -5.
  const std::vector<float> draws = testing_harness::FirstDraws(seed, 12);
  std::vector<float> v;
  for (size_t i = 0; i < 12; i += 2) {
    const float n = plat::Int(draws[i] * 9 + 1), p = plat::Int(draws[i + 1] * 2 + 1);
    // The values come out in the order a1, b1, a2, b2, then the constants c1, c2, which is the
    // order the test reads T(1..4) and F(1..2).
    v.push_back(p == 2 ? -n : n);
  }
  return v;
}

struct Cell {
  std::string text;  // glyphs in order, blanks left out
  // end is where the last glyph's 27-wide cell ends, the right edge used to check alignment.
  float first = 0, end = 0;
};

// The glyphs of row y whose pen x lies in [x0, x1).
Cell CellAt(const std::vector<Glyph>& glyphs, float y, float x0, float x1, int colour) {
  Cell c;
  for (const Glyph& g : glyphs) {
    // Glyphs in other rows or outside the column's band are skipped, and each glyph kept must be
    // in the given colour.
    if (g.y != y || g.x < x0 || g.x >= x1) continue;
    EXPECT_EQ(g.colour, colour) << g;
    if (c.text.empty()) c.first = g.x;
    c.text += g.ch;
    c.end = g.x + 27;
  }
  return c;
}

// A term text back as its coefficient: "-a" is -1, "+12b" is 12, "" is 0.
float Coefficient(const std::string& t, const std::string& letter) {
  // An empty cell is a column whose sum cancelled. It returns 0 before the letter check, so that
  // check is not applied to it.
  if (t.empty()) return 0;
  std::string digits = t.substr(0, t.size() - letter.size());
  EXPECT_EQ(t.substr(t.size() - letter.size()), letter) << t;
  // With the letter stripped, an empty part or a lone sign stands for 1 or -1. Otherwise the
  // signed digits go to stof, so "+12b" gives 12.
  if (digits == "" || digits == "+") return 1;
  if (digits == "-") return -1;
  return std::stof(digits);
}

class ColumnRandom : public testing::TestWithParam<int> {};

TEST_P(ColumnRandom, AlignedColumnsAndCorrectResultsOverManySeeds) {
  const int type = GetParam();
  // These are the key presses each type needs to show its whole result, the same counts as in the
  // fixed cases.
  const int steps = type == 2 ? 3 : 7;
  // s is +1 for addition (type 2) and -1 for subtraction (type 4), so a = a1 + s * a2. For seed
  // 1044441 this gives -2 + 5 = 3 and -2 - 5 = -7.
  const float s = type == 2 ? 1 : -1;
  int aEmpty = 0, bothEmpty = 0, leadNegative = 0, constantEmpty = 0;
  for (long long seed = 1; seed <= 1000; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Rig rig("3 ENTER " + std::to_string(type) + " ENTER " + Repeat("x", steps), seed);
    quenby::Quenby q(rig.rt);
    rig.Run([&] { q.MainStartup(); });
    const std::vector<float> v = ExpectedDraws(seed);
    // The terms the program stored must equal a separate replay of the same seed's draws, in the
    // same order.
    ASSERT_EQ((std::vector<float>{q.T_a(1), q.T_a(2), q.T_a(3), q.T_a(4), q.F_a(1), q.F_a(2)}), v);
    const float a1 = v[0], b1 = v[1], a2 = v[2], b2 = v[3], c1 = v[4], c2 = v[5];
    const float a = a1 + s * a2, b = b1 + s * b2, c = c1 + s * c2;

    const auto ops = rig.AllOps();
    const auto g = Decode(ops, LastErase(ops, 0, 0, EraseWidth(type), 1300), ops.size(), 0, 580);
    // Question rows: right-aligned, the a-column without a plus sign.
    for (auto [y, ta, tb, tc] : {std::tuple{122, a1, b1, c1}, std::tuple{174, a2, b2, c2}}) {
      Cell ca = CellAt(g, y, 144, 272, 0), cb = CellAt(g, y, 272, 400, 0), cc = CellAt(g, y, 400, 500, 0);
      EXPECT_EQ(ca.end, 252);
      EXPECT_EQ(cb.end, 380);
      EXPECT_EQ(cc.end, 481);
      EXPECT_NE(ca.text[0], '+');
      EXPECT_EQ(Coefficient(ca.text, "a"), ta);
      EXPECT_EQ(Coefficient(cb.text, "b"), tb);
      EXPECT_EQ(std::stof(cc.text), tc);
      EXPECT_EQ(cc.text[0], tc > 0 ? '+' : '-');
    }
    // Result row in colour 3; empty cells for zero columns.
    Cell ra = CellAt(g, 256, 144, 272, 3), rb = CellAt(g, 256, 272, 400, 3), rc = CellAt(g, 256, 400, 500, 3);
    EXPECT_EQ(Coefficient(ra.text, "a"), a);
    EXPECT_EQ(Coefficient(rb.text, "b"), b);
    EXPECT_EQ(rc.text.empty() ? 0.f : std::stof(rc.text), c);
    // With a nonzero a, the result cells keep the right edges of the question rows.
    if (a != 0) {
      EXPECT_EQ(ra.end, 252);
      EXPECT_NE(ra.text[0], '+');
      if (b != 0) {
        EXPECT_EQ(rb.end, 380);
      }
    } else if (b != 0) {
      // The b result leads: no plus sign, pen moved 32 right.
      EXPECT_NE(rb.text[0], '+');
      // The moved b cell starts at 304, so "12b" ends at 385, while " -3b" keeps a leading blank
      // and ends at 412.
      EXPECT_EQ(rb.end, b < 0 ? 412 : 385);
      ++aEmpty;
      if (b < 0) ++leadNegative;
    } else {
      ++bothEmpty;
    }
    if (c != 0) EXPECT_EQ(rc.end, 481);
    else ++constantEmpty;
    // Subtraction shows changed signs at y 159: a fixed plus over the -) cell, then the opposite
    // of each second-row sign, such as a minus over 5a and a plus over -9a.
    if (type == 4) {
      std::vector<Glyph> signs;
      for (const Glyph& x : g)
        if (x.y == 159) signs.push_back(x);
      auto changed = [](float t) { return t < 0 ? "+" : "-"; };
      EXPECT_EQ(signs, Laid({{false, "+", 80, 159, 3},
                             {false, changed(a2), 166, 159, 3},
                             {false, changed(b2), 294, 159, 3},
                             {false, changed(c2), 422, 159, 3}}));
    }
  }
  // The seeds reached the cases that matter.
  EXPECT_GT(aEmpty, 0);
  // Each counter shows that at least one seed from 1 to 1000 reached that branch, so its checks
  // above were actually run.
  EXPECT_GT(leadNegative, 0);
  EXPECT_GT(bothEmpty, 0);
  EXPECT_GT(constantEmpty, 0);
}

INSTANTIATE_TEST_SUITE_P(Chapter3Columns, ColumnRandom, testing::Values(2, 4),
                         [](const testing::TestParamInfo<int>& p) { return "Type" + std::to_string(p.param); });

}  // namespace
