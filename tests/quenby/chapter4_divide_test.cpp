// Chapter 4, types ③ and ④: a binomial divided by an integer and by a fraction - seeded
// replays step by step, numbers, arithmetic, arcs and cancellations over many seeds, and the
// closing note and panel.
#include <gtest/gtest.h>

#include <set>

#include "tests/quenby/chapter4_rig.h"

namespace {

using namespace ch4test;

// The seed is handed to TypeRun as the rig's seed and fixes every drawn number, so the
// step-by-step tests below only hold for these two values; another seed means new expected lines,
// arcs and marks.
constexpr long long kByIntegerExample = 968;    // (6x-9y)÷(-3)
constexpr long long kByFractionExample = 3192;  // (6a-15b)÷(-3/7)

// A line of an example read from its x on: its text, start and colours, without gaps.
struct LineCase {
  // x is passed to ReadLine as fromX, so glyphs left of it, such as the circled marker, are not
  // read; the line must also begin exactly at x.
  float y, x;
  std::string text, colours;
};

// A fraction's colours read as "[" + one digit per part glyph + "]", so "[0/0]" is a one-digit
// numerator and denominator both in colour 0.
void ExpectLines(const Page& page, const std::vector<LineCase>& lines) {
  for (const LineCase& l : lines) {
    const Line line = ReadLine(page, l.y, l.x);
    EXPECT_EQ(line.text, l.text);
    EXPECT_EQ(line.x, l.x);
    EXPECT_EQ(line.colours, l.colours);
    EXPECT_TRUE(line.contiguous);
  }
}

TEST(Chapter4DivideByInteger, ExampleStepByStep) {
  TypeRun run(3, Keys(8), kByIntegerExample);
  EXPECT_FALSE(run.Run());
  const Page page = Snapshot(run.rig);

  ExpectMarker(page, 40, 140, "①");
  ExpectLines(page, {
                        {140, 80, "(6x-9y)÷(-3)", Paint("(6x-9y)÷(-3)", '0')},
                        {240, 40, "=(6x-9y)×(-[1/3])", Paint("=(6x-9y)×(-", '0') + "[0/0]0"},
                        {330, 40, "=6x×(-[1/3])-9y×(-[1/3])",
                         Paint("=6x×(-", '0') + "[0/0]" + Paint(")-9y×(-", '0') + "[0/0]0"},
                        {430, 40, "=-2x+3y", Paint("=-2x+3y", '5')},
                    });

  // From 20 above the reciprocal, past its "(-", back to the terms; the farther arc higher.
  ASSERT_EQ(page.arcs.size(), 2u);
  // ExpectArc takes the two ends in either order and checks that the dot at index 90 of 181 stands
  // the given height from the chord's middle; colour 9 goes to the x-term and colour 7 to the
  // y-term.
  ExpectArc(page.arcs[0], 9, {369, 220}, {126, 240}, 32);
  ExpectArc(page.arcs[1], 7, {369, 220}, {207, 240}, 16);

  ExpectMarks(page, {{72, 370, 99, 330}, {207, 386, 234, 358}, {293, 370, 320, 330}, {428, 386, 455, 358}},
              {{72, 300, "2", Kind::Plain}, {207, 386, "1", Kind::Plain}, {293, 300, "3", Kind::Plain},
               {428, 386, "1", Kind::Plain}});

  const std::string reciprocal = "=(6x-9y)×(-[1/3])", expansion = "=6x×(-[1/3])-9y×(-[1/3])";
  // Key counts include the four selection keys "4 ENTER 3 ENTER", so stage 4 comes before the
  // first any-key and stage 12 after the eighth. Each key adds a line, an arc, or a line's pair of
  // strokes.
  ExpectStages(run.rig, {240, 330, 430},
               {
                   {4, 0, 0, {"", "", ""}},
                   {5, 0, 0, {reciprocal, "", ""}},
                   {6, 1, 0, {reciprocal, "", ""}},
                   {7, 2, 0, {reciprocal, "", ""}},
                   {8, 2, 0, {reciprocal, expansion, ""}},
                   {9, 2, 2, {reciprocal, expansion, ""}},
                   {10, 2, 2, {reciprocal, expansion, "=-2x"}},
                   {11, 2, 4, {reciprocal, expansion, "=-2x"}},
                   {12, 2, 4, {reciprocal, expansion, "=-2x+3y"}},
               });
}

TEST(Chapter4DivideByInteger, NumbersArithmeticArcsAndStrokesOverManySeeds) {
  std::set<float> divisors, ks;
  for (long long seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    TypeRun run(3, Keys(8), seed);
    EXPECT_FALSE(run.Run());
    auto& T = run.q.T_a;
    const float c = run.q.F_a(1);
    // |T(1)| is one of three values, so six distinct divisors at the end means each appeared with
    // both signs; ks reaching ten likewise means every value from -5 to 5 except 0.
    ASSERT_TRUE(c == 2 || c == 3 || c == 5);
    ASSERT_EQ(std::abs(T(1)), c);
    for (float k : {T(12), T(13)}) ASSERT_TRUE(std::abs(k) >= 1 && std::abs(k) <= 5);
    divisors.insert(T(1)), ks.insert(T(12)), ks.insert(T(13));

    const Page page = Snapshot(run.rig);
    const std::string question = ReadLine(page, 140, 80).text;
    // Eval gives an exact linear form, so any working line that slips in its arithmetic differs
    // from the question's value.
    const Lin value = Eval(question);
    ASSERT_TRUE(value.ok) << question;
    for (float y : {240.f, 330.f, 430.f}) {
      const std::string line = ReadLine(page, y).text;
      EXPECT_EQ(Eval(line), value) << question << " " << line;
      EXPECT_FALSE(ShowsMinusZero(line)) << line;
    }
    const std::string result = ReadLine(page, 430).text;
    EXPECT_FALSE(ShowsUnitCoefficient(result)) << result;

    // The arcs start 27 into the reciprocal's fraction, 20 above the line; the first ends past
    // the x-term's sign, the second 27 past the y-term's sign.
    const Bar* reciprocal = nullptr;
    // The reciprocal line at 240 holds a single fraction, and ReadLine looks for a line's bars 25
    // below its cell top.
    for (const Bar& b : page.bars)
      if (b.y == 265 && !reciprocal) reciprocal = &b;
    ASSERT_NE(reciprocal, nullptr);
    // In the example, "=" at 40 (advance 32) puts "(" at 72, "6" at 99 and "x" at 126, so letterX
    // + 81 is 207. The -1 fallback makes the arc check fail instead of reading a null glyph.
    const float letterX = [&] {
      for (const Glyph& g : page.glyphs)
        if (g.y == 240 && g.ch == "x") return g.x;
      return -1.f;
    }();
    ASSERT_EQ(page.arcs.size(), 2u);
    // A negative first coefficient adds a 27-wide "-" before the 6, moving the end from 126 to
    // 153.
    ExpectArc(page.arcs[0], 9, {reciprocal->x + 27, 220}, {T(2) < 0 ? 153.f : 126.f, 240}, 32);
    ExpectArc(page.arcs[1], 7, {reciprocal->x + 27, 220}, {letterX + 81, 240}, 16);

    ASSERT_EQ(page.strokes.size(), 4u);
    const std::string cc = std::to_string(static_cast<int>(c));
    ExpectStrikes(page, page.strokes[0], 330, Kind::Plain, 27, 40, std::to_string(static_cast<int>(std::abs(T(2)))));
    ExpectStrikes(page, page.strokes[1], 358, Kind::Part, 27, 28, cc);
    ExpectStrikes(page, page.strokes[2], 330, Kind::Plain, 27, 40, std::to_string(static_cast<int>(std::abs(T(3)))));
    ExpectStrikes(page, page.strokes[3], 358, Kind::Part, 27, 28, cc);
    for (int i : {0, 2}) {
      // The quotient sits at the numerator stroke's start, 30 above its line. The leftover "1"
      // sits at the denominator stroke's start, 28 below that row.
      const Glyph* quotient = GlyphAt(page, page.strokes[i].x1, 300);
      ASSERT_NE(quotient, nullptr);
      EXPECT_EQ(quotient->ch, std::to_string(static_cast<int>(std::abs(T(i == 0 ? 12 : 13)))));
      const Glyph* one = GlyphAt(page, page.strokes[i + 1].x1, 386);
      ASSERT_NE(one, nullptr);
      EXPECT_EQ(one->ch, "1");
    }
  }
  EXPECT_EQ(divisors.size(), 6u);
  EXPECT_EQ(ks.size(), 10u);
}

TEST(Chapter4DivideByInteger, LeavingWritesTheNote) {
  TypeRun run(3, Keys(8) + " 1 ENTER", kByIntegerExample);
  EXPECT_FALSE(run.Run());
  Line note = ReadLine(Snapshot(run.rig), 500);
  EXPECT_EQ(note.text, "※　わる数の逆数をかける");
  EXPECT_EQ(note.x, 40);
  EXPECT_EQ(note.colours, Paint(note.text, '3'));
  // 14 = 4 selection keys + 8 any-keys + "1" + "ENTER", so the note is drawn only once the answer
  // 1 has been entered.
  EXPECT_EQ(note.keysBefore, 14);
}

TEST(Chapter4DivideByFraction, ExampleStepByStep) {
  // Four selection keys and six any-keys take this run to key 10, the last stage listed below.
  TypeRun run(4, Keys(6), kByFractionExample);
  EXPECT_FALSE(run.Run());
  const Page page = Snapshot(run.rig);

  ExpectMarker(page, 80, 130, "②");
  ExpectLines(page, {
                        {130, 120, "(6a-15b)÷(-[3/7])", Paint("(6a-15b)÷(-", '0') + "[0/0]0"},
                        {200, 80, "=(6a-15b)×(-[7/3])", Paint("=(6a-15b)×(-", '0') + "[0/0]0"},
                        {290, 80, "=6a×(-[7/3])-15b×(-[7/3])",
                         Paint("=6a×(-", '0') + "[0/0]" + Paint(")-15b×(-", '0') + "[0/0]0"},
                        {390, 80, "=-14a+35b", Paint("=-14a+35b", '5')},
                    });
  // No stage below expects an arc either, so any arc drawn for this type fails twice.
  EXPECT_TRUE(page.arcs.empty());

  // 32 units a digit, the coefficient's stroke 46 high; the second "1" in the compact form.
  ExpectMarks(page, {{112, 336, 144, 290}, {247, 346, 279, 318}, {333, 336, 397, 290}, {495, 346, 527, 318}},
              {{112, 260, "2", Kind::Plain}, {247, 346, "1", Kind::Plain}, {333, 260, "5", Kind::Plain},
               {495, 346, "1", Kind::Compact}});

  const std::string reciprocal = "=(6a-15b)×(-[7/3])", expansion = "=6a×(-[7/3])-15b×(-[7/3])";
  // The reciprocal line, the expansion, each pair of strokes and each result term take one key
  // apiece, six in all after the four selection keys.
  ExpectStages(run.rig, {200, 290, 390},
               {
                   {4, 0, 0, {"", "", ""}},
                   {5, 0, 0, {reciprocal, "", ""}},
                   {6, 0, 0, {reciprocal, expansion, ""}},
                   {7, 0, 2, {reciprocal, expansion, ""}},
                   {8, 0, 2, {reciprocal, expansion, "=-14a"}},
                   {9, 0, 4, {reciprocal, expansion, "=-14a"}},
                   {10, 0, 4, {reciprocal, expansion, "=-14a+35b"}},
               });
}

TEST(Chapter4DivideByFraction, NumbersArithmeticAndStrokesOverManySeeds) {
  std::set<float> numerators, denominators;
  for (long long seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    TypeRun run(4, Keys(6), seed);
    EXPECT_FALSE(run.Run());
    auto& T = run.q.T_a;
    const float d = run.q.F_a(1), c = T(1), e = std::abs(d);
    ASSERT_TRUE(e == 2 || e == 3 || e == 5);
    // c and |d| are distinct numbers from 2, 3, 5 and 7, so the question's fraction is already in
    // lowest terms.
    ASSERT_TRUE(c == 2 || c == 3 || c == 5 || c == 7);
    ASSERT_NE(c, e);
    // Six numerators means each of 2, 3 and 5 appeared with both signs; four denominators means 2,
    // 3, 5 and 7 all occurred.
    numerators.insert(d), denominators.insert(c);
    ASSERT_GE(std::abs(T(4)), 2);
    ASSERT_GE(std::abs(T(5)), 2);

    const Page page = Snapshot(run.rig);
    const std::string question = ReadLine(page, 130, 120).text;
    const Lin value = Eval(question);
    ASSERT_TRUE(value.ok) << question;
    for (float y : {200.f, 290.f, 390.f}) {
      const std::string line = ReadLine(page, y).text;
      EXPECT_EQ(Eval(line), value) << question << " " << line;
      EXPECT_FALSE(ShowsMinusZero(line)) << line;
      // Unlike the integer case, every working line here is checked for a unit coefficient, not
      // only the result.
      EXPECT_FALSE(ShowsUnitCoefficient(line)) << line;
    }

    ASSERT_EQ(page.strokes.size(), 4u);
    const std::string ee = std::to_string(static_cast<int>(e));
    ExpectStrikes(page, page.strokes[0], 290, Kind::Plain, 32, 46, std::to_string(static_cast<int>(std::abs(T(2)))));
    ExpectStrikes(page, page.strokes[1], 318, Kind::Part, 32, 28, ee);
    ExpectStrikes(page, page.strokes[2], 290, Kind::Plain, 32, 46, std::to_string(static_cast<int>(std::abs(T(3)))));
    ExpectStrikes(page, page.strokes[3], 318, Kind::Part, 32, 28, ee);
    // The leftover "1" below the first denominator is plain text and the one below the second is
    // in compact form, as in the example's marks.
    EXPECT_NE(GlyphAt(page, page.strokes[1].x1, 346, Kind::Plain), nullptr);
    EXPECT_NE(GlyphAt(page, page.strokes[3].x1, 346, Kind::Compact), nullptr);
  }
  EXPECT_EQ(numerators.size(), 6u);
  EXPECT_EQ(denominators.size(), 4u);
}

TEST(Chapter4DivideByFraction, LeavingWritesTheSummary) {
  TypeRun run(4, Keys(6) + " 1 ENTER", kByFractionExample);
  EXPECT_FALSE(run.Run());
  const Page page = Snapshot(run.rig);
  const std::vector<std::tuple<float, std::string, std::string>> lines = {
      {220, "<多項式と数の除法>", Paint("<多項式と数の除法>", '3')},
      {270, "逆数にして、分配法則を使う", Paint("逆数にして、分配法則を使う", '5')},
      {340, "①(a+b)÷c=(a+b)×[1/c]", Paint("①(a+b)÷c=(a+b)×", '0') + "[0/0]"},
      {410, "②(a+b)÷[d/c]=(a+b)×[c/d]", Paint("②(a+b)÷", '0') + "[0/0]" + Paint("=(a+b)×", '0') + "[0/0]"},
  };
  for (const auto& [y, text, colours] : lines) {
    // The panel is read from x 600 on, so the working further left does not join its lines.
    Line line = ReadLine(page, y, 600);
    EXPECT_EQ(line.text, text);
    EXPECT_EQ(line.x, 600);
    EXPECT_EQ(line.colours, colours);
    EXPECT_TRUE(line.contiguous);
    // 12 = 4 selection keys + 6 any-keys + "1" + "ENTER".
    EXPECT_EQ(line.keysBefore, 12);
  }
  // The panel does not erase the last result line at 390.
  EXPECT_FALSE(ReadLine(page, 390).Empty());
}

}  // namespace
