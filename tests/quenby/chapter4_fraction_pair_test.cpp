// Chapter 4, types ⑥ and ⑦: (ax-by)/p-(cx-dy)/q - fraction lines revealed part by part, the
// three endings of type ⑦ (and the whole-number ending of a reduced denominator 1 with a
// coefficient of 2), the numbers and arithmetic over many seeds, and type ⑦'s summary.
#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "tests/quenby/chapter4_rig.h"

namespace {

using namespace ch4test;

constexpr long long kNothingReduces = 2500;  // (2x-3y)/2-(x-4y)/3
constexpr long long kWholeNumber = 21693;    // (3x-3y)/2-(2x-2y)/4 = x-y
constexpr long long kReduced = 2341;         // (x-y)/2-(3x-3y)/3 = (-x+y)/2
constexpr long long kWholeByTwo = 88;        // (3x-5y)/2-(2x-2y)/4 = x-2y

// One line part way: its text after `keys` keys.
struct LineStage {
  int keys;
  std::string line;
};

void ExpectLineStages(const Rig& rig, float y, const std::vector<LineStage>& stages) {
  for (const LineStage& s : stages) {
    SCOPED_TRACE("line " + std::to_string(static_cast<int>(y)) + " after " + std::to_string(s.keys) + " keys");
    EXPECT_EQ(ReadLine(Snapshot(rig, s.keys), y).text, s.line);
  }
}

TEST(Chapter4CommonDenominator, ExampleStepByStep) {
  TypeRun run(6, Keys(5), kNothingReduces);
  EXPECT_FALSE(run.Run());
  const Page page = Snapshot(run.rig);
  Line question = ReadLine(page, 110);
  EXPECT_EQ(question.text, "[2x-3y/2]-[x-4y/3]");
  EXPECT_EQ(question.x, 107);
  EXPECT_EQ(question.colours, "[00000/0]0[0000/0]");
  EXPECT_TRUE(question.contiguous);

  // "=" and bar in 0, the parts in 3: the numerator from the bar's left end, the denominator
  // centred under it.
  Line common = ReadLine(page, 190);
  EXPECT_EQ(common.text, "=[3(2x-3y)-2(x-4y)/6]");
  EXPECT_EQ(common.x, 80);
  EXPECT_EQ(common.colours, "0[3333333333333333/3]");
  EXPECT_TRUE(common.contiguous);
  const Glyph* denominator = GlyphAt(page, 112 + (512 - 32) / 2, 218, Kind::Part);
  ASSERT_NE(denominator, nullptr);
  EXPECT_EQ(denominator->ch, "6");
  EXPECT_NE(GlyphAt(page, 112, 180, Kind::Part), nullptr);

  ExpectLineStages(run.rig, 190,
                   {{4, ""}, {5, "=[/]"}, {6, "=[/6]"}, {7, "=[3(2x-3y)/6]"}, {8, "=[3(2x-3y)-2(x-4y)/6]"}});
  ExpectTextLines(page,
                  {
                      {280, 80, "①通分する。", '3'},
                      {330, 147, "分子は、a( )の形にする。", '5'},  // after a one-byte blank
                      {380, 80, "②1つの分数にまとめる", '3'},
                  },
                  9);
}

// A denominator that divides the other leaves the second bracket with its minus alone.
TEST(Chapter4CommonDenominator, FactorOneIsNotWritten) {
  TypeRun run(6, Keys(5), kWholeNumber);
  EXPECT_FALSE(run.Run());
  EXPECT_EQ(ReadLine(Snapshot(run.rig), 190).text, "=[2(3x-3y)-(2x-2y)/4]");
}

TEST(Chapter4CommonDenominator, LeavingReturnsAtOnce) {
  TypeRun run(6, Keys(5) + " 1 ENTER", kNothingReduces);
  EXPECT_FALSE(run.Run());
  size_t lastKey = 0;
  const auto& es = run.rig.rec.entries;
  for (size_t i = 0; i < es.size(); ++i)
    if (es[i].isKey) lastKey = i;
  // after the answer 1 only the banner's erases and the item line
  for (size_t i = lastKey + 1; i < es.size(); ++i) {
    const DrawOp& op = es[i].op;
    if (op.kind == DrawOp::kText) {
      EXPECT_GE(op.y1, 640) << op.text;
    }
  }
  EXPECT_EQ(ReadLine(Snapshot(run.rig), 190).text, "=[3(2x-3y)-2(x-4y)/6]");
}

struct EndingCase {
  long long seed;
  int keys;
  std::string question, common, expanded, rearranged, collected;
  std::string collectedColours;
  float endY;  // 0: the collected line is the answer
  std::string ending, endingColours;
};

TEST(Chapter4FractionForm, EndingsStepByStep) {
  const std::vector<EndingCase> cases = {
      {kNothingReduces, 15, "[2x-3y/2]-[x-4y/3]", "=[3(2x-3y)-2(x-4y)/6]", "=[6x-9y-2x+8y/6]", "=[6x-2x-9y+8y/6]",
       "=[4x-y/6]", "5[5555/5]", 0, "", ""},
      {kWholeNumber, 16, "[3x-3y/2]-[2x-2y/4]", "=[2(3x-3y)-(2x-2y)/4]", "=[6x-6y-2x+2y/4]", "=[6x-2x-6y+2y/4]",
       "=[4x-4y/4]", "0[00000/0]", 508, "=x-y", "5555"},
      {kReduced, 19, "[x-y/2]-[3x-3y/3]", "=[3(x-y)-2(3x-3y)/6]", "=[3x-3y-6x+6y/6]", "=[3x-6x-3y+6y/6]",
       "=[-3x+3y/6]", "0[000000/0]", 528, "=[-x+y/2]", "5[5555/5]"},
      // the reduced denominator is 1 with a coefficient of 2: the whole-number ending too
      {kWholeByTwo, 16, "[3x-5y/2]-[2x-2y/4]", "=[2(3x-5y)-(2x-2y)/4]", "=[6x-10y-2x+2y/4]", "=[6x-2x-10y+2y/4]",
       "=[4x-8y/4]", "0[00000/0]", 508, "=x-2y", "55555"},
  };
  for (const EndingCase& c : cases) {
    SCOPED_TRACE("seed " + std::to_string(c.seed));
    TypeRun run(7, Keys(c.keys), c.seed);
    EXPECT_FALSE(run.Run());
    EXPECT_EQ(run.rig.keys.Left(), 0u);
    EXPECT_TRUE(AtNextStep(run.rig));  // no further key asked for
    const Page page = Snapshot(run.rig);
    Line heading = ReadLine(page, 18);
    EXPECT_EQ(heading.text, "Q7　次の計算をしなさい。");
    EXPECT_EQ(heading.x, 40);
    const std::vector<std::tuple<float, float, std::string>> lines = {
        {98, 67, c.question}, {178, 40, c.common}, {268, 40, c.expanded}, {358, 40, c.rearranged}, {438, 40, c.collected}};
    for (const auto& [y, x, text] : lines) {
      Line line = ReadLine(page, y);
      EXPECT_EQ(line.text, text) << y;
      EXPECT_EQ(line.x, x) << y;
      EXPECT_TRUE(line.contiguous) << y;
    }
    EXPECT_EQ(ReadLine(page, 268).colours[0], '0');
    EXPECT_EQ(ReadLine(page, 438).colours, c.collectedColours);
    for (float y : {508.f, 528.f}) {
      Line end = ReadLine(page, y);
      if (y != c.endY) {
        EXPECT_TRUE(end.Empty()) << y << ": " << end.text;
        continue;
      }
      EXPECT_EQ(end.text, c.ending);
      EXPECT_EQ(end.x, 40);
      EXPECT_EQ(end.colours, c.endingColours);
      EXPECT_TRUE(end.contiguous);
      EXPECT_EQ(end.keysBefore, 4 + c.keys);
    }
  }
}

// The expanded line grows a term per key; the rearranged line comes whole.
TEST(Chapter4FractionForm, ExpandedLineByTerms) {
  TypeRun run(7, Keys(15), kNothingReduces);
  EXPECT_FALSE(run.Run());
  ExpectLineStages(run.rig, 268,
                   {{8, ""}, {9, "=[/]"}, {10, "=[/6]"}, {11, "=[6x/6]"}, {12, "=[6x-9y/6]"}, {13, "=[6x-9y-2x/6]"},
                    {14, "=[6x-9y-2x+8y/6]"}});
  ExpectLineStages(run.rig, 358, {{14, ""}, {15, "=[6x-2x-9y+8y/6]"}});
  ExpectLineStages(run.rig, 438, {{15, ""}, {16, "=[/]"}, {17, "=[/6]"}, {18, "=[4x/6]"}, {19, "=[4x-y/6]"}});
}

// FractionPairProblem's numbers over many seeds, and every line of type ⑦'s working worth the
// question, the last one in colour 5 and in lowest terms.
TEST(Chapter4FractionForm, NumbersAndArithmeticOverManySeeds) {
  std::set<std::pair<float, float>> pairs;
  int whole = 0, reduced = 0, plain = 0;
  for (long long seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    TypeRun run(7, Keys(19), seed);
    run.Run();
    auto& T = run.q.T_a;
    auto& F = run.q.F_a;
    const float p = F(2), q = F(1);
    ASSERT_LT(p, q);
    pairs.insert({p, q});
    ASSERT_EQ(F(3), std::lcm(static_cast<int>(p), static_cast<int>(q)));
    ASSERT_EQ(F(11) * p, F(3));
    ASSERT_EQ(F(12) * q, F(3));
    ASSERT_TRUE(T(1) >= 1 && T(1) <= 5 && T(3) >= 1 && T(3) <= 5);
    ASSERT_TRUE(T(2) <= -1 && T(2) >= -5 && T(4) <= -1 && T(4) >= -5);
    ASSERT_NE(T(9), 0);
    ASSERT_NE(T(10), 0);
    ASSERT_EQ(run.q.FMAESU, T(1));

    const Page page = Snapshot(run.rig);
    const Lin value = Eval(ReadLine(page, 98).text);
    ASSERT_TRUE(value.ok) << ReadLine(page, 98).text;
    std::vector<Line> lines = LinesBelow(page, 98);
    ASSERT_GE(lines.size(), 4u);
    for (const Line& line : lines) {
      EXPECT_EQ(Eval(line.text), value) << line.text;
      EXPECT_FALSE(ShowsMinusZero(line.text)) << line.text;
      EXPECT_FALSE(ShowsUnitCoefficient(line.text)) << line.text;
    }
    if (F(12) == 1) {
      EXPECT_NE(lines[0].text.find(")-("), std::string::npos) << lines[0].text;
    }
    const Line& answer = lines.back();
    EXPECT_EQ(answer.colours.find_first_not_of("5[/]"), std::string::npos) << answer.text << " " << answer.colours;
    // in lowest terms: over the least common denominator of the coefficients, or none
    const Q cx = value.c.count('x') ? value.c.at('x') : Q(), cy = value.c.count('y') ? value.c.at('y') : Q();
    const int64_t den = std::lcm(cx.d, cy.d);
    if (den == 1) {
      EXPECT_EQ(answer.text.find('['), std::string::npos) << answer.text;
      ++whole;
    } else {
      EXPECT_TRUE(answer.text.ends_with("/" + std::to_string(den) + "]")) << answer.text;
      (lines.size() == 4 ? plain : reduced)++;
    }
  }
  EXPECT_EQ(pairs.size(), 9u);
  EXPECT_GT(whole, 0);
  EXPECT_GT(reduced, 0);
  EXPECT_GT(plain, 0);
}

// A drawn a equal to the value kept in FMAESU is drawn again; every draw is kept there at once,
// also one that a collected coefficient of 0 then rejects. So a repeats the kept value only
// after such a rejection, and FMAESU ends with the a shown.
TEST(Chapter4FractionForm, FirstCoefficientAvoidsTheKeptValue) {
  for (int type : {6, 7}) {
    for (float kept = 1; kept <= 5; ++kept) {
      int repeats = 0;
      for (long long seed = 1; seed <= 100; ++seed) {
        TypeRun run(type, "", seed);
        run.q.FMAESU = kept;
        run.Run();
        repeats += run.q.T_a(1) == kept;
        ASSERT_EQ(run.q.FMAESU, run.q.T_a(1));
      }
      EXPECT_LE(repeats, 5) << "type " << type << " kept " << kept;  // about 20 without the guard
    }
  }
  // seed 15 draws a = 5, whose y terms cancel; 5 is kept, so the next a = 5 is drawn again and
  // the question shows a = 1, the value kept before
  TypeRun run(6, "", 15);
  run.q.FMAESU = 1;
  run.Run();
  EXPECT_EQ(run.q.T_a(1), 1);
}

TEST(Chapter4FractionForm, LeavingWaitsThenWritesTheSummary) {
  TypeRun run(7, Keys(15) + " 1 ENTER x", kNothingReduces);
  EXPECT_FALSE(run.Run());
  EXPECT_TRUE(ReadLine(Snapshot(run.rig, 21), 30, 600).Empty());  // nothing before the extra key
  const Page page = Snapshot(run.rig);
  ExpectTextLines(page,
                  {
                      {30, 680, "<分数の形の式の計算>", '5'},
                      {80, 680, "①通分する、", '3'},
                      {130, 747, "分子は、a( )の形にする。", '5'},  // 40 in, after a one-byte blank
                      {180, 680, "②1つの分数にまとめる", '3'},
                      {230, 680, "③かっこをはずす", '3'},
                      {280, 680, "④同類項をまとめる", '3'},
                      {330, 680, "⑤約分できるときは、約分する", '3'},
                  },
                  22, 600);
  EXPECT_EQ(ReadLine(page, 438).text, "=[4x-y/6]");  // the last question stays
}

}  // namespace
