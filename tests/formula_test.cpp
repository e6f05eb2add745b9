// The formula typesetter, built-up fractions and measuring.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/lesson_rig.h"

namespace {

using testing_harness::DrawOp;

// Typeset clears the recording, then sets the colour, the pen position X/Y and the markup before
// running DrawFormula. TextAt finds the nth text equal to s drawn above y 720, which skips the
// measuring passes drawn below the page.
class Formula : public testing_harness::LessonTest {
 protected:
  void Typeset(const std::string& markup, float x = 100, float y = 200, int colour = 3) {
    rig.rec.Clear();
    k.CCC1 = static_cast<float>(colour);
    k.X = x, k.Y = y;
    k.AA_s = markup;
    k.DrawFormula();
  }
  const DrawOp* TextAt(const std::string& s, size_t nth = 0) const {
    for (auto& e : rig.rec.entries)
      if (!e.isKey && e.op.kind == DrawOp::kText && e.op.y1 < 720 && e.op.text == s && nth-- == 0) return &e.op;
    return nullptr;
  }
};

// Expected offset from the pen, the stretch factors mx and my, and the font face and size of one
// glyph.
struct GlyphCase {
  const char* text;
  size_t nth;
  float dx, dy, mx, my;
  const char* face;
  float size;
};

// Checks each glyph's offset from (100, 200). Serif letters sit 22 higher and are italic, every
// glyph is bold and in colour 3, and the markup's '/' and '*' appear as ÷ and ×.
TEST_F(Formula, SummaryRuleLine) {
  Typeset("①(a+b)/c=(a+b)*ﾀ1/cﾀ", 100, 200);
  const GlyphCase cases[] = {
      {"①", 0, 0, 0, 2, 3, "ゴシック", 16},
      {"(", 0, 34, 0, 3, 3, "ゴシック", 16},
      {"a", 0, 65, -22, 10, 7, "Times New Roman", 8},
      {"b", 0, 115, 0, 3, 3, "ゴシック", 16},
      {")", 0, 142, 0, 3, 3, "ゴシック", 16},
      {"÷", 0, 165, 0, 2, 3, "ゴシック", 16},
      {"c", 0, 200, -22, 10, 7, "Times New Roman", 8},
      {"=", 0, 227, 0, 3, 3, "ゴシック", 14},
      {"(", 1, 255, 0, 3, 3, "ゴシック", 16},
      {")", 1, 363, 0, 3, 3, "ゴシック", 16},
      {"×", 0, 386, 0, 2, 3, "ゴシック", 16},
  };
  for (const auto& c : cases) {
    const DrawOp* g = TextAt(c.text, c.nth);
    ASSERT_NE(g, nullptr) << c.text;
    EXPECT_EQ(g->x1, 100 + c.dx) << c.text;
    EXPECT_EQ(g->y1, 200 + c.dy) << c.text;
    EXPECT_EQ(g->mx, c.mx) << c.text;
    EXPECT_EQ(g->my, c.my) << c.text;
    EXPECT_EQ(g->font.face, c.face) << c.text;
    EXPECT_EQ(g->font.size, c.size) << c.text;
    EXPECT_TRUE(g->font.bold) << c.text;
    EXPECT_EQ(g->font.italic, std::string(c.face) != "ゴシック") << c.text;
    EXPECT_EQ(g->colour, 3) << c.text;
  }
  // the first "+" as strokes, width 5
  auto lines = Ops(DrawOp::kLine);
  ASSERT_GE(lines.size(), 2u);
  // The first '+' is a level stroke 19 long at y 222 with an upright 24 long through x 201, so it
  // is drawn as lines, not text.
  EXPECT_EQ(lines[0].x1, 192);
  EXPECT_EQ(lines[0].y1, 222);
  EXPECT_EQ(lines[0].x2, 211);
  EXPECT_EQ(lines[1].x1, 201);
  EXPECT_EQ(lines[1].y1, 210);
  EXPECT_EQ(lines[1].y2, 234);
  EXPECT_EQ(lines[0].width, 5);
  // the fraction 1 over c from x + 417, bar 32 long
  const DrawOp& bar = lines.back();
  EXPECT_EQ(bar.x1, 517);
  EXPECT_EQ(bar.x2, 549);
  EXPECT_EQ(bar.y1, 225);
  EXPECT_EQ(bar.width, 4);
  EXPECT_EQ(k.X, 549);
  EXPECT_EQ(k.Y, 200);
  EXPECT_TRUE(k.AA_s.empty());
}

// With BUN 1, the characters are drawn at denominator scale. The exponent after '^' is a size-8
// '2' drawn at (164, 196). The pen ends at 188, JYOU returns to 0 and A_s is left intact.
TEST_F(Formula, ExponentInADenominator) {
  rig.rec.Clear();
  k.BUN = 1;
  k.CCC1 = 3;
  k.A_s = "2a^2";
  k.X = 100, k.Y = 200;
  k.DrawFormulaChars();
  auto texts = Ops(DrawOp::kText);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].x1, 100);
  EXPECT_EQ(texts[0].y1, 200);
  EXPECT_EQ(texts[0].mx, 4);
  EXPECT_EQ(texts[0].my, 2);
  EXPECT_EQ(texts[1].x1, 136);
  EXPECT_EQ(texts[1].y1, 184);
  EXPECT_EQ(texts[1].mx, 12);
  EXPECT_EQ(texts[1].my, 5);
  EXPECT_EQ(texts[2].text, "2");
  EXPECT_EQ(texts[2].x1, 164);
  EXPECT_EQ(texts[2].y1, 196);
  EXPECT_EQ(texts[2].font.size, 8);
  EXPECT_EQ(texts[2].mx, 6);
  EXPECT_EQ(texts[2].my, 3);
  EXPECT_EQ(k.X, 188);
  EXPECT_EQ(k.JYOU, 0);
  EXPECT_EQ(k.A_s, "2a^2");
}

// A single ﾀ with no closing partner is skipped: a and b sit 27 apart and no fraction bar is
// drawn.
TEST_F(Formula, LoneMarkerIsDropped) {
  Typeset("aﾀb", 100);
  auto texts = Ops(DrawOp::kText);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "a");
  EXPECT_EQ(texts[1].text, "b");
  EXPECT_EQ(texts[1].x1, 127);
  EXPECT_EQ(k.X, 154);
  EXPECT_TRUE(Ops(DrawOp::kLine).empty());
}

// Empty markup draws nothing and leaves the font exactly as it was set before the call.
TEST_F(Formula, EmptyMarkupChangesNothing) {
  rig.rt.SetFontName("Times New Roman");
  rig.rt.SetFontSize(8);
  rig.rt.SetFontBold(true);
  rig.rt.SetFontItalic(true);
  Typeset("", 300, 40);
  EXPECT_EQ(k.X, 300);
  EXPECT_EQ(k.Y, 40);
  EXPECT_TRUE(rig.rec.entries.empty());
  EXPECT_EQ(rig.rt.Font().face, "Times New Roman");
  EXPECT_EQ(rig.rt.Font().size, 8);
  EXPECT_TRUE(rig.rt.Font().bold);
  EXPECT_TRUE(rig.rt.Font().italic);
}

// Afterwards the pen width is back at 7, also held in DR, the font is plain 16-point ゴシック and BUN
// is 0. The single fraction bar is the only width-4 line; every other stroke has width 5.
TEST_F(Formula, PenWidthAndFontAreSetBack) {
  rig.rt.SetDrawWidth(7);
  Typeset("-x+ﾀa-1/c+2ﾀ^2-3");
  EXPECT_EQ(rig.rt.GetDrawWidth(), 7);
  EXPECT_EQ(k.DR, 7);
  EXPECT_EQ(rig.rt.Font().face, "ゴシック");
  EXPECT_EQ(rig.rt.Font().size, 16);
  EXPECT_FALSE(rig.rt.Font().bold);
  EXPECT_FALSE(rig.rt.Font().italic);
  EXPECT_EQ(k.BUN, 0);
  int bars = 0;
  for (auto& l : Ops(DrawOp::kLine)) {
    if (l.y1 == l.y2 && l.y1 == 225 && l.x2 - l.x1 > 30) {
      ++bars;
      EXPECT_EQ(l.width, 4);
    } else {
      EXPECT_EQ(l.width, 5);
    }
  }
  EXPECT_EQ(bars, 1);
}

TEST_F(Formula, SignsInsideAFraction) {
  Typeset("ﾀ-1/2+cﾀ", 100, 200);
  auto lines = Ops(DrawOp::kLine);
  // numerator centred 16 in: its minus from (x + 22, y + 4), 20 long; plus of the denominator
  bool minus = false, plusBar = false, plusStem = false;
  for (auto& l : lines) {
    minus |= l.x1 == 122 && l.y1 == 204 && l.x2 == 142 && l.y2 == 204;
    // The denominator's '+' has its bar from x 138 to 158 at y 242 and its stem from y 232 to 252
    // through x 148.
    plusBar |= l.x1 == 138 && l.y1 == 242 && l.x2 == 158;
    plusStem |= l.x1 == 148 && l.y1 == 232 && l.y2 == 252;
  }
  EXPECT_TRUE(minus);
  EXPECT_TRUE(plusBar);
  EXPECT_TRUE(plusStem);
}

class Fraction : public Formula {};

// For 1 over c, both parts are 32 wide, so neither is shifted and TBSI1 and TBBO1 stay 0. The bar
// at y 225 spans x 100..132, and the pen ends at 132.
TEST_F(Fraction, OneOverC) {
  Typeset("ﾀ1/cﾀ", 100, 200);
  EXPECT_EQ(k.TBSI, 32);
  EXPECT_EQ(k.TBBO, 32);
  EXPECT_EQ(k.NAGA, 32);
  EXPECT_EQ(k.TBSI1, 0);
  EXPECT_EQ(k.TBBO1, 0);
  EXPECT_EQ(k.BSEN, 225);
  EXPECT_EQ(k.TBBOYAKX, 100);
  EXPECT_EQ(k.TBBOYAKY, 228);
  EXPECT_EQ(k.TBSIYAKY, 190);
  EXPECT_EQ(k.XT, 100);
  EXPECT_EQ(k.YT, 200);
  EXPECT_EQ(k.RTASKAI1_s, "1");
  EXPECT_EQ(k.RTASKAI2_s, "c");
  const DrawOp* c = TextAt("c");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->x1, 104);
  EXPECT_EQ(c->y1, 212);
  const DrawOp* one = TextAt("1");
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->x1, 100);
  EXPECT_EQ(one->y1, 190);
  auto lines = Ops(DrawOp::kLine);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].x1, 100);
  EXPECT_EQ(lines[0].y1, 225);
  EXPECT_EQ(lines[0].x2, 132);
  EXPECT_EQ(k.X, 132);
  EXPECT_EQ(k.Y, 200);
}

// Colour 15 is the background colour, so nothing shows. The denominator 2a^2 is 88 wide and the
// numerator 32, so the numerator moves in by (88 - 32) / 2 = 28, to x 128.
TEST_F(Fraction, ReciprocalWithExponentInHiddenPass) {
  Typeset("ﾀ3/2a^2ﾀ", 100, 200, 15);
  EXPECT_EQ(k.TBSI, 32);
  EXPECT_EQ(k.TBBO, 88);
  EXPECT_EQ(k.NAGA, 88);
  EXPECT_EQ(k.TBSI1, 28);
  EXPECT_EQ(k.TBBOYAKY, 236);
  EXPECT_EQ(k.TBSIYAKX, 128);
  EXPECT_EQ(k.TBSIYAKY, 190);
  const DrawOp* three = TextAt("3");
  ASSERT_NE(three, nullptr);
  EXPECT_EQ(three->x1, 128);
  EXPECT_EQ(three->y1, 190);
  EXPECT_EQ(k.X, 188);
  // drawn in the background colour: nothing shows
  for (auto& e : rig.rec.entries) EXPECT_EQ(e.op.colour, 15);
}

// With equal widths, the bar takes the numerator's 64 and neither part moves.
TEST_F(Fraction, EqualWidthsTakeTheNumerator) {
  Typeset("ﾀ12/34ﾀ");
  EXPECT_EQ(k.TBSI, 64);
  EXPECT_EQ(k.TBBO, 64);
  EXPECT_EQ(k.NAGA, 64);
  EXPECT_EQ(k.TBSI1, 0);
  EXPECT_EQ(k.TBBO1, 0);
}

// The denominator moves in by (59 - 32) / 2 = 13.5, keeping the half unit, so it starts at 113.5.
// The pen ends at 100 + 59.
TEST_F(Fraction, OddDifferenceKeepsTheHalfUnit) {
  Typeset("ﾀ 1/2ﾀ", 100, 200);  // a blank takes 27: 59 over 32
  EXPECT_EQ(k.NAGA, 59);
  EXPECT_EQ(k.TBBO1, 13.5f);
  EXPECT_EQ(k.TBBOYAKX, 113.5f);
  const DrawOp* two = TextAt("2");
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->x1, 113.5f);
  EXPECT_EQ(k.X, 159);
}

// Only the first slash splits the fraction; a later one stays in RTASKAI2_s and is drawn as ÷.
TEST_F(Fraction, FurtherSlashIsADivisionSign) {
  Typeset("ﾀ1/2/3ﾀ");
  EXPECT_EQ(k.RTASKAI2_s, "2/3");
  EXPECT_NE(TextAt("÷"), nullptr);
  EXPECT_EQ(k.TBBO, 32 + 38 + 32);  // the sign is a double-byte glyph in a fraction
}

struct MeasureCase {
  const char* markup;
  float bun;
  float width;
};

// MeasureFormula puts the width in LLT without moving the pen or changing A_s. An empty string
// measures 0, and BUN 1 measures at denominator scale, so 2a^2 gives 88.
TEST_F(Formula, MeasureGivesBackPenAndText) {
  const MeasureCase cases[] = {
      {"2a^2", 1, 88}, {"a+ﾀ1/cﾀ", 0, 86}, {"", 0, 0}, {"①(a+b)/c=(a+b)*ﾀ1/cﾀ", 0, 449}, {"x^2", 0, 51},
  };
  for (const auto& c : cases) {
    rig.rec.Clear();
    k.X = 321, k.Y = 123;
    k.A_s = c.markup;
    k.BUN = c.bun;
    k.MeasureFormula();
    EXPECT_EQ(k.LLT, c.width) << c.markup;
    EXPECT_EQ(k.X, 321) << c.markup;
    EXPECT_EQ(k.Y, 123) << c.markup;
    EXPECT_EQ(k.A_s, c.markup);
    EXPECT_TRUE(k.AA_s.empty());
    for (auto& t : Ops(DrawOp::kText)) EXPECT_GE(t.y1, 720) << c.markup;  // never on the page
    // BUN is reset so that the next case is measured outside a fraction.
    k.BUN = 0;
  }
}

}  // namespace
