// The strike routines of chapter 5 on their own: where the pieces of a written-out fraction
// start, the struck pair of coefficients, and the walk that strikes common letters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "programs/quenby/quenby.h"
#include "tests/harness.h"

namespace {

using testing_harness::DrawOp;
using testing_harness::Rig;

// A started program (arrays dimensioned), its recording cleared, pen width 5 as the items set.
struct Started {
  Rig rig;
  quenby::Quenby q{rig.rt};
  Started() {
    rig.Run([&] { q.MainStartup(); });  // stops at the main menu for want of keys
    rig.rec.Clear();
    rig.rt.SetDrawWidth(5);
  }
  std::vector<DrawOp> Lines() const {
    std::vector<DrawOp> out;
    for (const DrawOp& op : rig.Ops(DrawOp::kLine))
      if (op.y1 < 1000) out.push_back(op);  // not the strokes of texts measured below the page
    return out;
  }
};

void ExpectStroke(const DrawOp& op, float x, float y, float w) {
  EXPECT_EQ(op.x1, x);
  EXPECT_EQ(op.y1, y);
  EXPECT_EQ(op.x2, x + w);
  EXPECT_EQ(op.y2, y + 28);
  EXPECT_EQ(op.colour, 3);
  EXPECT_EQ(op.width, 5);
}

struct PieceCase {
  const char* name;
  float iti;
  std::vector<std::string> pieces;  // Y$(1)..Y$(5)
  // Expected offsets from the line's start: U(2), U(4), U(5), U(6); V(5), V(6) say which line.
  float u2, u4, u5, u6;
  bool onDenominator;
};

TEST(PiecePositions, StartsOfThePieces) {
  const PieceCase cases[] = {
      // 5 and a squared above, then ×3; 10ab below.
      {"numerator holds the sign", 0, {"5", "*a*a", "10", "*a*b", "3"}, 32, 64, 210, 242, false},
      // 35xy above; 5, x, then ×3 below.
      {"denominator holds the sign", 1, {"35", "*x*y", "5", "*x", "3"}, 64, 32, 140, 172, true},
      // Two-digit second coefficient.
      {"two-digit coefficients", 0, {"14", "*b", "21", "*b*b", "10"}, 64, 64, 64 + 70 + 38, 64 + 70 + 38 + 64, false},
  };
  for (const PieceCase& c : cases) {
    SCOPED_TRACE(c.name);
    Started s;
    auto& q = s.q;
    q.U_a(1) = 100, q.V_a(1) = 300;
    q.U_a(3) = 120, q.V_a(3) = 338;
    for (int n = 1; n <= 5; ++n) q.Y_sa(static_cast<float>(n)) = c.pieces[static_cast<size_t>(n - 1)];
    q.ITI = c.iti;
    q.BUN = 0;
    q.PiecePositions();
    const float start = c.onDenominator ? 120 : 100;
    const float line = c.onDenominator ? 338 : 300;
    EXPECT_EQ(q.U_a(2), 100 + c.u2);
    EXPECT_EQ(q.V_a(2), 300);
    EXPECT_EQ(q.U_a(4), 120 + c.u4);
    EXPECT_EQ(q.V_a(4), 338);
    EXPECT_EQ(q.U_a(5), start + c.u5);
    EXPECT_EQ(q.V_a(5), line);
    EXPECT_EQ(q.U_a(6), start + c.u6);
    EXPECT_EQ(q.V_a(6), line);
    EXPECT_EQ(q.BUN, 0);
    EXPECT_TRUE(s.rig.VisibleTexts().empty()) << "measuring draws nothing on the page";
  }
}

TEST(StrikeNumberPair, StrikesBothAndWritesTheReducedValues) {
  struct Case {
    std::string above, below;
    float reducedAbove, reducedBelow;
    float wAbove, wBelow;
  };
  const Case cases[] = {{"10", "5", 2, 1, 64, 32}, {"3", "21", 1, 7, 32, 64}, {"35", "14", 5, 2, 64, 64}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.above + " over " + c.below);
    Started s;
    auto& q = s.q;
    q.X_sa(1) = c.above, q.X1 = 112, q.Y1 = 330;
    q.X_sa(2) = c.below, q.X2 = 150, q.Y2 = 368;
    q.U_a(11) = c.reducedAbove, q.V_a(11) = c.reducedBelow;
    q.CCC1 = 0;
    q.StrikeNumberPair();
    auto lines = s.Lines();
    ASSERT_EQ(lines.size(), 2u);
    ExpectStroke(lines[0], 112, 330, c.wAbove);
    ExpectStroke(lines[1], 150, 368, c.wBelow);
    auto texts = s.rig.VisibleTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, plat::Str(c.reducedAbove).substr(1));
    EXPECT_EQ(texts[0].x1, 112);
    EXPECT_EQ(texts[0].y1, 330 - 38);
    EXPECT_EQ(texts[1].text, plat::Str(c.reducedBelow).substr(1));
    EXPECT_EQ(texts[1].x1, 150);
    EXPECT_EQ(texts[1].y1, 368 + 32);
    for (const DrawOp& t : texts) {
      EXPECT_EQ(t.colour, 3);
      EXPECT_EQ(t.mx, 3);  // full size, not a fraction part
      EXPECT_EQ(t.my, 3);
    }
    EXPECT_EQ(q.CCC1, 3);
    EXPECT_EQ(q.BUN, 0);
    EXPECT_EQ(q.X, 150 + 27);
    EXPECT_EQ(q.Y, 368 + 32);
  }
}

struct WalkCase {
  const char* name;
  std::string walked, searched;
  std::vector<float> walkedAt, foundAt;  // x offsets of the strokes from X1 and from X2
  std::string marked;                    // X$(2) afterwards
};

TEST(StrikeCommonLetters, WalksOneLetterAgainstTheOtherLine) {
  const WalkCase cases[] = {
      {"a squared against a times b", "*a*a", "*a*b", {38}, {38}, "*0*b"},
      {"b against the marked text", "*b", "*0*b", {38}, {108}, "*0*0"},
      {"y squared against x squared times y, first x marked", "*y*y", "*0*x*y", {38}, {178}, "*0*x*0"},
      {"a against b", "*a", "*b", {}, {}, "*b"},
      {"b squared against b squared", "*b*b", "*b*b", {38, 108}, {38, 108}, "*0*0"},
      {"x against a marked x", "*x", "*0*y", {}, {}, "*0*y"},
      {"nothing to search", "*a", "", {}, {}, ""},
  };
  for (const WalkCase& c : cases) {
    SCOPED_TRACE(c.name);
    Started s;
    auto& q = s.q;
    q.X_sa(1) = c.walked, q.X1 = 200, q.Y1 = 330;
    q.X_sa(2) = c.searched, q.X2 = 180, q.Y2 = 368;
    q.CCC1 = 7;
    q.StrikeCommonLetters();
    auto lines = s.Lines();
    ASSERT_EQ(lines.size(), 2 * c.walkedAt.size());
    for (size_t i = 0; i < c.walkedAt.size(); ++i) {
      ExpectStroke(lines[2 * i], 200 + c.walkedAt[i], 330, 32);
      ExpectStroke(lines[2 * i + 1], 180 + c.foundAt[i], 368, 32);
    }
    EXPECT_EQ(q.X_sa(2), c.marked);
    EXPECT_EQ(q.CCC1, 7);
    if (!c.searched.empty()) {
      EXPECT_TRUE(q.X_sa(1).empty());
    }
  }
}

TEST(TakeFirstChar, TakesOneCharacter) {
  Started s;
  auto& q = s.q;
  q.X_sa(1) = "*a*b";
  q.TakeFirstChar();
  EXPECT_EQ(q.A1_s, "*");
  EXPECT_EQ(q.X_sa(1), "a*b");
  EXPECT_EQ(q.LEM1, 4);
  q.TakeFirstChar();
  EXPECT_EQ(q.A1_s, "a");
  EXPECT_EQ(q.X_sa(1), "*b");
  q.X_sa(1) = "";
  q.TakeFirstChar();
  EXPECT_EQ(q.A1_s, "a");  // an empty text leaves both as they were
  EXPECT_EQ(q.X_sa(1), "");
  EXPECT_EQ(q.LEM1, 0);
}

}  // namespace
