// Chapter 1: is a value a solution of an equation, of a two-variable equation, of a system.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "programs/tarrock/tarrock.h"
#include "tests/tarrock/glyphs.h"

namespace {

using namespace tarrock_test;

// Only x is marked with this value; Placed overwrites both x and y of such a piece, so the y
// written beside it in the table is never read.
constexpr int kContinues = -1;  // the piece starts where the previous one ended

// One expected piece of a page and the number of step keys after which it first appears.
struct Shown {
  int key;  // keys before it shows; 0: with the question
  Piece piece;
};

// One question to replay: the item number typed, the generator seed that fixes its numbers, a note
// for the reader, and every piece its page shows.
struct QuestionCase {
  int type;
  long long seed;
  const char* what;
  std::vector<Shown> pieces;
};

// GoogleTest prints a parameter through this overload in failure messages and test listings, so a
// failing case is named by its type and seed instead of a byte dump of the whole struct.
void PrintTo(const QuestionCase& c, std::ostream* os) { *os << "type " << c.type << ", seed " << c.seed; }

// The pieces with their continued positions worked out.
std::vector<Shown> Placed(std::vector<Shown> pieces) {
  // The loop starts at 1, so the first piece must carry real coordinates. Working left to right
  // means a run of continued pieces chains: "Q1 " at (80, 50) puts "x=-1" at 80 plus the width of
  // "Q1 ", still on y 50, and the next piece continues from there.
  for (size_t i = 1; i < pieces.size(); ++i) {
    Piece& p = pieces[i].piece;
    const Piece& prev = pieces[i - 1].piece;
    if (p.x == kContinues) p.x = prev.x + Width(prev.text), p.y = prev.y;
  }
  return pieces;
}

// The number of step keys each type takes to its verdict: the last key in the type's cases is 9, 6
// or 11.
int Steps(const QuestionCase& c) { return c.type == 1 ? 9 : c.type == 2 ? 6 : 11; }

constexpr int C = kContinues;

const std::vector<QuestionCase>& Cases() {
  // Built once and kept, so the reference returned stays valid while the suite is instantiated. A
  // continued piece may show one key after the piece it follows, as "-13" at key 4 after "=1-14="
  // at key 3, so continuing a line says nothing about sharing a key.
  static const std::vector<QuestionCase> cases = {
      {1, 3, "root; a = -1 is -x in the question and the factor -1 below; t bracketed in products",
       {{0, {"Q1 ", 80, 50, 7}}, {0, {"x=-1", C, 0, 3}}, {0, {" は、方程式 ", C, 0, 0}},
        {0, {"-x-14=8x-5", C, 0, 3}}, {0, {" の解ですか。", C, 0, 0}},
        {1, {"x=-1を左辺に代入して", 161, 110, 3}}, {2, {"左辺=-1*(-1)-14", 97, 170, 0}},
        {3, {"=1-14=", 161, 230, 0}}, {4, {"-13", C, 0, 3}},
        {5, {"x=-1を右辺に代入して", 161, 290, 3}}, {6, {"右辺=8*(-1)-5", 97, 350, 0}},
        {7, {"=-8-5=", 161, 410, 0}}, {8, {"-13", C, 0, 3}},
        {9, {"左辺=右辺 だから 解である。", 161, 480, 5}}}},
      {1, 4, "one off the root; q = 1 is x in the question and the factor 1 below",
       {{0, {"Q1 ", 80, 50, 7}}, {0, {"x=-4", C, 0, 3}}, {0, {" は、方程式 ", C, 0, 0}},
        {0, {"6x+21=x+6", C, 0, 3}}, {0, {" の解ですか。", C, 0, 0}},
        {1, {"x=-4を左辺に代入して", 161, 110, 3}}, {2, {"左辺=6*(-4)+21", 97, 170, 0}},
        {3, {"=-24+21=", 161, 230, 0}}, {4, {"-3", C, 0, 3}},
        {5, {"x=-4を右辺に代入して", 161, 290, 3}}, {6, {"右辺=1*(-4)+6", 97, 350, 0}},
        {7, {"=-4+6=", 161, 410, 0}}, {8, {"2", C, 0, 3}},
        {9, {"左辺≠右辺 だから 解ではない。", 161, 480, 5}}}},
      {1, 146, "p = 0 is written +0",
       {{0, {"Q1 ", 80, 50, 7}}, {0, {"x=4", C, 0, 3}}, {0, {" は、方程式 ", C, 0, 0}},
        {0, {"2x+0=4x-8", C, 0, 3}}, {0, {" の解ですか。", C, 0, 0}},
        {1, {"x=4を左辺に代入して", 161, 110, 3}}, {2, {"左辺=2*4+0", 97, 170, 0}},
        {3, {"=8+0=", 161, 230, 0}}, {4, {"8", C, 0, 3}},
        {5, {"x=4を右辺に代入して", 161, 290, 3}}, {6, {"右辺=4*4-8", 97, 350, 0}},
        {7, {"=16-8=", 161, 410, 0}}, {8, {"8", C, 0, 3}},
        {9, {"左辺=右辺 だから 解である。", 161, 480, 5}}}},
      {1, 157, "a candidate of 0: products of 0, never -0",
       {{0, {"Q1 ", 80, 50, 7}}, {0, {"x=0", C, 0, 3}}, {0, {" は、方程式 ", C, 0, 0}},
        {0, {"-6x+0=-15x-9", C, 0, 3}}, {0, {" の解ですか。", C, 0, 0}},
        {1, {"x=0を左辺に代入して", 161, 110, 3}}, {2, {"左辺=-6*0+0", 97, 170, 0}},
        {3, {"=0+0=", 161, 230, 0}}, {4, {"0", C, 0, 3}},
        {5, {"x=0を右辺に代入して", 161, 290, 3}}, {6, {"右辺=-15*0-9", 97, 350, 0}},
        {7, {"=0-9=", 161, 410, 0}}, {8, {"-9", C, 0, 3}},
        {9, {"左辺≠右辺 だから 解ではない。", 161, 480, 5}}}},
      {2, 5, "the solution itself",
       {{0, {"Q2 ", 80, 50, 7}}, {0, {"x=-1,y=-1", C, 0, 3}}, {0, {" は、次の2元1次方程式の解ですか。", C, 0, 0}},
        {0, {"3x-7y=4", 161, 100, 7}},
        {1, {"x=-1,y=-1を左辺に代入して", 161, 160, 3}}, {2, {"左辺=3*(-1)-7*(-1)", 97, 220, 0}},
        {3, {"=-3+7=", 161, 280, 0}}, {4, {"4", C, 0, 3}}, {5, {"=右辺", C, 0, 7}},
        {6, {"左辺=右辺 だから 解である。", 161, 350, 5}}}},
      {2, 28, "y moved to 0: a second product of 0 is +0",
       {{0, {"Q2 ", 80, 50, 7}}, {0, {"x=5,y=0", C, 0, 3}}, {0, {" は、次の2元1次方程式の解ですか。", C, 0, 0}},
        {0, {"7x-5y=30", 161, 100, 7}},
        {1, {"x=5,y=0を左辺に代入して", 161, 160, 3}}, {2, {"左辺=7*5-5*0", 97, 220, 0}},
        {3, {"=35+0=", 161, 280, 0}}, {4, {"35", C, 0, 3}}, {5, {"≠右辺", C, 0, 7}},
        {6, {"左辺≠右辺 だから 解ではない。", 161, 350, 5}}}},
      {2, 16, "x moved to 0",
       {{0, {"Q2 ", 80, 50, 7}}, {0, {"x=0,y=2", C, 0, 3}}, {0, {" は、次の2元1次方程式の解ですか。", C, 0, 0}},
        {0, {"2x-7y=-10", 161, 100, 7}},
        {1, {"x=0,y=2を左辺に代入して", 161, 160, 3}}, {2, {"左辺=2*0-7*2", 97, 220, 0}},
        {3, {"=0-14=", 161, 280, 0}}, {4, {"-14", C, 0, 3}}, {5, {"≠右辺", C, 0, 7}},
        {6, {"左辺≠右辺 だから 解ではない。", 161, 350, 5}}}},
      {3, 11, "both hold; a right side of 0",
       {{0, {"Q3 ", 80, 50, 7}}, {0, {"x=-2,y=1", C, 0, 3}}, {0, {" は、次の連立方程式の解ですか。", C, 0, 0}},
        {0, {"-2x+7y=11…①", 248, 100, 0}}, {0, {"-3x-6y=0…②", 248, 150, 0}},
        {1, {"x=-2,y=1を①の左辺に代入して", 208, 210, 3}}, {2, {"①の左辺=-2*(-2)+7*1", 80, 270, 0}},
        {3, {"=4+7=", 208, 330, 0}}, {4, {"11", C, 0, 3}}, {5, {"=右辺", C, 0, 7}},
        {6, {"x=-2,y=1を②の左辺に代入して", 208, 390, 3}}, {7, {"②の左辺=-3*(-2)-6*1", 80, 450, 0}},
        {8, {"=6-6=", 208, 510, 0}}, {9, {"0", C, 0, 3}}, {10, {"=右辺", C, 0, 7}},
        {11, {"どの方程式も成り立つから 解である。", 208, 580, 5}}}},
      {3, 2, "① changed, ② not",
       {{0, {"Q3 ", 80, 50, 7}}, {0, {"x=-2,y=-4", C, 0, 3}}, {0, {" は、次の連立方程式の解ですか。", C, 0, 0}},
        {0, {"2x-6y=21…①", 248, 100, 0}}, {0, {"5x-7y=18…②", 248, 150, 0}},
        {1, {"x=-2,y=-4を①の左辺に代入して", 208, 210, 3}}, {2, {"①の左辺=2*(-2)-6*(-4)", 80, 270, 0}},
        {3, {"=-4+24=", 208, 330, 0}}, {4, {"20", C, 0, 3}}, {5, {"≠右辺", C, 0, 7}},
        {6, {"x=-2,y=-4を②の左辺に代入して", 208, 390, 3}}, {7, {"②の左辺=5*(-2)-7*(-4)", 80, 450, 0}},
        {8, {"=-10+28=", 208, 510, 0}}, {9, {"18", C, 0, 3}}, {10, {"=右辺", C, 0, 7}},
        {11, {"どの方程式も成り立つとはいえないから 解ではない。", 208, 580, 5}}}},
      {3, 73, "both changed; ① changed to 0",
       {{0, {"Q3 ", 80, 50, 7}}, {0, {"x=1,y=-1", C, 0, 3}}, {0, {" は、次の連立方程式の解ですか。", C, 0, 0}},
        {0, {"-5x-3y=0…①", 248, 100, 0}}, {0, {"2x-7y=7…②", 248, 150, 0}},
        {1, {"x=1,y=-1を①の左辺に代入して", 208, 210, 3}}, {2, {"①の左辺=-5*1-3*(-1)", 80, 270, 0}},
        {3, {"=-5+3=", 208, 330, 0}}, {4, {"-2", C, 0, 3}}, {5, {"≠右辺", C, 0, 7}},
        {6, {"x=1,y=-1を②の左辺に代入して", 208, 390, 3}}, {7, {"②の左辺=2*1-7*(-1)", 80, 450, 0}},
        {8, {"=2+7=", 208, 510, 0}}, {9, {"9", C, 0, 3}}, {10, {"≠右辺", C, 0, 7}},
        {11, {"どの方程式も成り立つとはいえないから 解ではない。", 208, 580, 5}}}},
  };
  return cases;
}

// Enters item 1 of the main menu, then the question type, then one x press per step to reveal.
std::string Keys(int type, int steps) { return "1 ENTER " + std::to_string(type) + " ENTER " + Repeat("x", steps); }

class SolutionCheckPage : public testing::TestWithParam<QuestionCase> {};

TEST_P(SolutionCheckPage, EachKeyRevealsTheNextStepAndNothingElse) {
  const QuestionCase& c = GetParam();
  const std::vector<Shown> pieces = Placed(c.pieces);
  // k runs up to Steps inclusive, so the fully revealed page with its verdict is checked as well
  // as every partial one.
  for (int k = 0; k <= Steps(c); ++k) {
    SCOPED_TRACE("keys pressed: " + std::to_string(k));
    // Each k replays the run from the start with a fresh rig and the same seed, so every prefix of
    // the key script yields the same question.
    Rig rig(Keys(c.type, k), c.seed);
    tarrock::Tarrock t(rig.rt);
    // The key script stops in the middle of the question, so Run is expected to report false here;
    // ItemLineAndLeaving, whose keys end by leaving, expects true.
    EXPECT_FALSE(rig.Run([&] { t.MainStartup(); }));
    const auto ops = AllOps(rig);
    // page must be an index inside ops before it is used as the start of the range that is
    // decoded.
    const size_t page = LastErase(ops, 0, 50, 1320, 2450);  // each question's erase
    ASSERT_LT(page, ops.size());
    // The whole-area erase made on entering the type has to come before the question's erase;
    // otherwise the decoded range would not start at the question's own page.
    ASSERT_LT(LastErase(ops, 0, 0, 1760, 1300), page);  // the type's erase on entry
    std::vector<Piece> shown;
    // Only pieces whose key is at most k are expected, and Decode covers everything drawn after
    // the page erase. A piece drawn too early, too late or not at all, or anything drawn that is
    // not in the table, makes the two differ.
    for (const Shown& s : pieces)
      if (s.key <= k) shown.push_back(s.piece);
    EXPECT_EQ(Decode(ops, page, ops.size()), Laid(shown));
  }
}

INSTANTIATE_TEST_SUITE_P(Tarrock, SolutionCheckPage, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<QuestionCase>& p) {
                           // Type and seed together are distinct across all ten cases, so every
                           // generated test name is unique.
                           return "Type" + std::to_string(p.param.type) + "Seed" + std::to_string(p.param.seed);
                         });

TEST(TarrockSolutionCheck, SystemHasItsBraceBeforeTheEquations) {
  // Seed 11 with no step keys draws the first type-3 case's question page, with equations at x 248
  // on y 100 and y 150.
  Rig rig(Keys(3, 0), 11);
  tarrock::Tarrock t(rig.rt);
  rig.Run([&] { t.MainStartup(); });
  std::vector<DrawOp> braces;
  for (const DrawOp& op : AllOps(rig))
    if (op.kind == DrawOp::kPoly) braces.push_back(op);
  // The brace is the only polygon drawn in the whole run. It starts at (243, 105) and ends at
  // (243, 190), five units left of the equations' x of 248 and covering both rows.
  ASSERT_EQ(braces.size(), 1u);
  EXPECT_EQ(braces[0].pts.front(), (std::pair<float, float>{243, 105}));
  EXPECT_EQ(braces[0].pts.back(), (std::pair<float, float>{243, 190}));
  EXPECT_EQ(braces[0].colour, 0);
  EXPECT_EQ(braces[0].width, 5);
}

// 1 at the end of a question brings back the item line over the page, which stays; another
// number gives the next question on a page erased from y 50 down. Numbers outside the items
// show the item line again; ④ goes back to the main menu.
TEST(TarrockSolutionCheck, ItemLineAndLeaving) {
  // Four item numbers that are not items (0, 5, -1 and 5/2), then type 1 with its nine steps. "2"
  // then asks for a second question, also played through its nine steps. "1" brings the item line
  // back, "4" leaves for the main menu, and "6" is the final key.
  Rig rig("1 ENTER 0 ENTER 5 ENTER - 1 ENTER 5 / 2 ENTER 1 ENTER " + Repeat("x", 9) + "2 ENTER " + Repeat("x", 9) +
              "1 ENTER 4 ENTER 6 ENTER",
          3);
  tarrock::Tarrock t(rig.rt);
  ASSERT_TRUE(rig.Run([&] { t.MainStartup(); }));
  EXPECT_FALSE(rig.rt.trapped);
  const auto ops = AllOps(rig);
  int itemLines = 0, questionErases = 0;
  size_t lastItemLine = 0;
  for (size_t i = 0; i < ops.size(); ++i) {
    // Ops are compared one character at a time here, as "解" is below, so the item line is
    // recognised by its first glyph "①" at (16, 666).
    if (ops[i].kind == DrawOp::kText && ops[i].x1 == 16 && ops[i].y1 == 666 && ops[i].text == "①") {
      ++itemLines;
      lastItemLine = i;
    }
    questionErases += IsErase(ops[i], 0, 50, 1320, 2450);
  }
  EXPECT_EQ(itemLines, 6);  // on entry, after 0, 5, -1 and 5/2, after the type
  EXPECT_EQ(questionErases, 2);
  // Between the last step and the item line nothing above the band is erased.
  size_t lastVerdict = 0;
  // lastVerdict is the last text in the answer colour above y 600 before the final item line; the
  // verdicts of this type sit at y 480 and the item line at y 666.
  for (size_t i = 0; i < lastItemLine; ++i)
    if (ops[i].kind == DrawOp::kText && ops[i].colour == 5 && ops[i].y1 < 600) lastVerdict = i;
  // A value of 0 would mean no verdict was found, and the band check below would then start from
  // the very first op.
  ASSERT_NE(lastVerdict, 0u);
  for (size_t i = lastVerdict; i < lastItemLine; ++i)
    EXPECT_FALSE(ops[i].kind == DrawOp::kBox && ops[i].y1 < 600) << "page erased before the item line";
}

// The offset of a coordinate is 0 in 5 draws of 9: so many questions of type ② end with the
// positive verdict. Over 4,500 questions 5/9 gives 2,500 (a standard deviation of 33) and 1/2
// gives 2,250; the band takes 2,500 within three deviations and 2,250 nowhere near it.
TEST(TarrockSolutionCheck, TwoVariableQuestionsAreSolutionsFiveTimesInNine) {
  // 1500 seeds with three type-2 questions each give the 4,500 questions the band above assumes.
  const int seeds = 1500, perRun = 3;
  int verdicts = 0, negative = 0;
  for (int seed = 1; seed <= seeds; ++seed) {
    std::string keys = Keys(2, 6);
    // perRun - 1 more questions follow the first, each asked for with "2" and played through its
    // six steps.
    for (int q = 1; q < perRun; ++q) keys += "2 ENTER " + Repeat("x", 6);
    Rig rig(keys, seed);
    tarrock::Tarrock t(rig.rt);
    rig.Run([&] { t.MainStartup(); });
    // Each verdict is one line in the answer colour: "左辺=右辺 だから 解である。" or "左辺≠右辺 ...".
    for (const DrawOp& op : rig.Ops(DrawOp::kText)) {
      if (op.colour != 5) continue;
      // Each verdict line holds "解" exactly once, and only the negative one holds "≠". Steps and
      // "=右辺" are drawn in other colours, so these two counts give one verdict per question and
      // the number of negative verdicts.
      verdicts += op.text == "解";
      negative += op.text == "≠";
    }
  }
  const int questions = seeds * perRun;
  // Every question must reach its verdict; otherwise the positive count worked out below would be
  // wrong.
  ASSERT_EQ(verdicts, questions);
  const int positive = questions - negative;
  EXPECT_GT(positive, 2400) << positive << " of " << questions;
  EXPECT_LT(positive, 2600) << positive << " of " << questions;
}

}  // namespace
