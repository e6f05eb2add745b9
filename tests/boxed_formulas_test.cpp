/*
 * Checks the lesson toolkit's boxed, column and compact formula drawing through the recorded
 * drawing calls. Each test sets the pen, sizes and colours on the lesson, calls one drawing
 * method, then checks where the recorded boxes, lines and texts landed, their colours, and where
 * the pen was left. A plain "5" is 27 wide and a built-up fraction 32 wide, which the centring
 * checks use.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/lesson_rig.h"

using testing_harness::DrawOp;
using testing_harness::LessonTest;

namespace {

class BoxedFormulaTest : public LessonTest {
 protected:
  // A box with its top left at (100, 200); the checks read CCC1 3 as the text colour, CCC2 0 as
  // the border and CCC3 13 as the fill.
  void Box(const std::string& text, float haba, float tate) {
    k.A_s = text;
    k.X = 100, k.Y = 200, k.HABA = haba, k.TATE = tate;
    k.CCC1 = 3, k.CCC2 = 0, k.CCC3 = 13;
  }
};

struct BoxCase {
  float tate;
  std::string text;
  float drop;  // line top of the text below the box top
};

// In a 50-high box a plain text sits 3 lower than a fraction, and a 70-high box lowers either by
// 10: 3 and 0 become 13 and 10. The pen leaves at the box's right edge, 100 + 120.
TEST_F(BoxedFormulaTest, TextDropsByBoxHeightAndFraction) {
  for (const BoxCase& c : {BoxCase{50, "5", 3}, BoxCase{50, "ﾀ1/2ﾀ", 0}, BoxCase{70, "5", 13},
                           BoxCase{70, "ﾀ1/2ﾀ", 10}}) {
    SCOPED_TRACE(c.text + " in a box " + std::to_string(c.tate) + " high");
    rig.rec.Clear();
    Box(c.text, 120, c.tate);
    k.DrawBoxedFormula();
    auto boxes = Ops(DrawOp::kBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].x1, 100);
    EXPECT_EQ(boxes[0].y1, 200);
    EXPECT_EQ(boxes[0].x2, 220);
    EXPECT_EQ(boxes[0].y2, 200 + c.tate);
    EXPECT_EQ(boxes[0].colour, 0);
    EXPECT_EQ(boxes[0].fill, 13);
    if (c.text == "5") {
      auto texts = Texts();
      ASSERT_EQ(texts.size(), 1u);
      EXPECT_EQ(texts[0].x1, 100 + (120 - 27) / 2.0f);
      EXPECT_EQ(texts[0].y1, 200 + c.drop);
      EXPECT_EQ(texts[0].colour, 3);
    } else {
      auto lines = Ops(DrawOp::kLine);  // the fraction bar, 25 below the text line
      auto bar = *std::find_if(lines.begin(), lines.end(), [](const DrawOp& l) { return l.y1 < 720; });
      EXPECT_EQ(bar.x1, 100 + (120 - 32) / 2.0f);
      EXPECT_EQ(bar.y1, 200 + c.drop + 25);
    }
    EXPECT_EQ(k.X, 220);
    EXPECT_EQ(k.Y, 200);
  }
}

// "12345" is wider than the 40-wide box, so it starts at the box's left edge instead of at a
// negative centring offset; an empty text still gets its box and moves the pen 40.
TEST_F(BoxedFormulaTest, WideTextStartsAtTheLeftEdgeAndEmptyTextGivesTheBoxAlone) {
  Box("12345", 40, 50);
  k.DrawBoxedFormula();
  EXPECT_EQ(Texts().front().x1, 100);
  rig.rec.Clear();
  Box("", 40, 50);
  k.DrawBoxedFormula();
  EXPECT_EQ(Ops(DrawOp::kBox).size(), 1u);
  EXPECT_TRUE(Texts().empty());
  EXPECT_EQ(k.X, 140);
  EXPECT_EQ(k.Y, 200);
}

// The text keeps the pen's line at 200 and the 50-high box goes from 3 above it; across, the text
// is centred at 100 + (120 - 27) / 2.
TEST_F(BoxedFormulaTest, BoxAroundFormulaCentresTheBoxOnTheTextLine) {
  Box("5", 120, 50);
  k.DrawBoxAroundFormula();
  auto box = Ops(DrawOp::kBox).at(0);
  EXPECT_EQ(box.y1, 197);
  EXPECT_EQ(box.y2, 247);
  EXPECT_EQ(Texts().at(0).y1, 200);
  EXPECT_EQ(Texts().at(0).x1, 146.5f);
  EXPECT_EQ(k.X, 220);
  EXPECT_EQ(k.Y, 200);
}

// The rows start 54 right of the pen, the second TAKASA 50 below the first; the operator and
// bracket stand to their left, and the rule runs under both from 127.
TEST_F(BoxedFormulaTest, ColumnPairPutsOperatorAndRuleLeftOfAndUnderTheRows) {
  rig.rt.SetDrawWidth(2);
  k.A1_s = "2x+y=7", k.A2_s = "x+y=4", k.ENZAN_s = "-";
  k.X = 100, k.Y = 100, k.TAKASA = 50, k.CCC1 = 3, k.CCC2 = 1;
  k.DrawColumnPair();

  auto lines = Ops(DrawOp::kLine);
  auto minus = std::find_if(lines.begin(), lines.end(), [](const DrawOp& l) { return l.x1 == 104; });
  ASSERT_NE(minus, lines.end());
  EXPECT_EQ(minus->y1, 176);  // the operator 6 below the second row
  auto texts = Texts();
  auto paren = std::find_if(texts.begin(), texts.end(), [](const DrawOp& t) { return t.text == ")"; });
  ASSERT_NE(paren, texts.end());
  EXPECT_EQ(paren->x1, 127);
  EXPECT_EQ(paren->y1, 156);
  EXPECT_EQ(texts.front().text, "2");
  EXPECT_EQ(texts.front().x1, 154);
  EXPECT_EQ(texts.front().y1, 100);

  const DrawOp& rule = lines.back();
  EXPECT_EQ(rule.x1, 127);
  EXPECT_EQ(rule.y1, 200);
  EXPECT_EQ(rule.x2 - rule.x1, 167 + 30);  // the wider row, 2x+y=7, is 167 wide
  // The rule is drawn 3 wide in CCC2, and the caller's draw width of 2 is restored afterwards.
  EXPECT_EQ(rule.width, 3);
  EXPECT_EQ(rule.colour, 1);
  EXPECT_EQ(k.YI1, 150);
  EXPECT_EQ(k.XI3, 154);
  EXPECT_EQ(k.X, 154 + 140);
  EXPECT_EQ(k.Y, 150);
  EXPECT_EQ(rig.rt.GetDrawWidth(), 2);
}

struct CompactCase {
  std::string ch;
  float dx, dy, mx, my, advance;
  bool serif;
};

// Each character is drawn alone with its own offset, magnification and advance; only x is small
// and italic. Afterwards the font is back to 16, plain, with a draw width of 3.
TEST_F(BoxedFormulaTest, CompactFormulaGlyphRows) {
  const CompactCase cases[] = {
      {"1", 0, 0, 3, 2, 20, false},  {".", 0, 0, 3, 2, 8, false},   {"(", -8, 0, 3, 2, 12, false},
      {")", 0, 0, 3, 2, 8, false},   {"＋", 0, 0, 2, 2, 30, false}, {"x", 4, -12, 7, 4, 20, true},
      {"y", 0, -6, 3, 2, 20, false}, {"^", 0, 0, 3, 2, 20, false},  {"-", 0, 0, 3, 2, 20, false},
  };
  for (const CompactCase& c : cases) {
    SCOPED_TRACE(c.ch);
    rig.rec.Clear();
    k.AA_s = c.ch;
    k.X = 300, k.Y = 100, k.CCC1 = 5;
    k.DrawCompactFormula();
    auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, c.ch);
    EXPECT_EQ(texts[0].x1, 300 + c.dx);
    EXPECT_EQ(texts[0].y1, 100 + c.dy);
    EXPECT_EQ(texts[0].mx, c.mx);
    EXPECT_EQ(texts[0].my, c.my);
    EXPECT_EQ(texts[0].colour, 5);
    EXPECT_TRUE(texts[0].font.bold);
    EXPECT_EQ(texts[0].font.size, c.serif ? 8 : 15);
    EXPECT_EQ(texts[0].font.italic, c.serif);
    EXPECT_EQ(k.X, 300 + c.advance);
    EXPECT_EQ(k.Y, 100);
    EXPECT_TRUE(k.AA_s.empty());
    EXPECT_FALSE(rig.rt.Font().bold);
    EXPECT_FALSE(rig.rt.Font().italic);
    EXPECT_EQ(rig.rt.Font().size, 16);
    EXPECT_EQ(rig.rt.GetDrawWidth(), 3);
  }
  rig.rec.Clear();
  // A blank advances the pen like a character: three steps of 20 take X from 0 to 60.
  k.AA_s = "1 2";
  k.X = 0;
  k.DrawCompactFormula();
  EXPECT_EQ(Texts().size(), 2u);  // a blank draws nothing
  EXPECT_EQ(k.X, 60);
}

}  // namespace
