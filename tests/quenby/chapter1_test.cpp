// Chapter 1 (terms and degree): each drill replayed with a fixed seed, its page compared piece
// by piece with the same texts typeset on their own at the places the drill must use.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/basic.h"
#include "programs/quenby/quenby.h"
#include "tests/harness.h"

namespace {

using plat::DrawOp;
using testing_harness::FirstDraws;
using testing_harness::Rig;

// A stroke of ink on the page: a glyph or a line.
struct Ink {
  DrawOp::Kind kind;
  float x1, y1, x2, y2;
  std::string text;
  int colour;
  bool operator==(const Ink&) const = default;
};

void PrintTo(const Ink& i, std::ostream* os) {
  *os << (i.kind == DrawOp::kText ? "text \"" + i.text + "\"" : std::string("line")) << " (" << i.x1 << ","
      << i.y1 << ")-(" << i.x2 << "," << i.y2 << ") colour " << i.colour;
}

constexpr float kPageBottom = 630;  // banners and the answer field lie below

// Glyphs and lines drawn on the page from entry `from` on (measuring passes draw far below).
std::vector<Ink> PageInk(const plat::Recorder& rec, size_t from, size_t to) {
  std::vector<Ink> out;
  for (size_t i = from; i < to; ++i) {
    const auto& e = rec.entries[i];
    if (e.isKey || (e.op.kind != DrawOp::kText && e.op.kind != DrawOp::kLine) || e.op.y1 >= kPageBottom) continue;
    out.push_back({e.op.kind, e.op.x1, e.op.y1, e.op.x2, e.op.y2, e.op.text, e.op.colour});
  }
  return out;
}

// An expected piece: its text, colour and pen; x may count from the end of the piece before.
struct Row {
  std::string text;
  int colour;
  float x, y;
  bool afterPrevious = false;
};

// The ink of the rows typeset one after another by a bare lesson.
std::vector<Ink> Typeset(const std::vector<Row>& rows) {
  Rig ref;
  kit::Lesson lesson(ref.rt);
  for (const Row& r : rows) {
    lesson.X = r.afterPrevious ? lesson.X + r.x : r.x;
    lesson.Y = r.y;
    lesson.CCC1 = static_cast<float>(r.colour);
    lesson.AA_s = r.text;
    lesson.DrawFormula();
  }
  return PageInk(ref.rec, 0, ref.rec.entries.size());
}

bool IsBox(const plat::Recorder::Entry& e, float x1, float y1, float x2, float y2) {
  return !e.isKey && e.op.kind == DrawOp::kBox && e.op.x1 == x1 && e.op.y1 == y1 && e.op.x2 == x2 &&
         e.op.y2 == y2 && e.op.colour == 15 && e.op.fill == 15;
}

// Indices of the recorder entries that are the given erase box.
std::vector<size_t> Boxes(const plat::Recorder& rec, float x1, float y1, float x2, float y2) {
  std::vector<size_t> out;
  for (size_t i = 0; i < rec.entries.size(); ++i)
    if (IsBox(rec.entries[i], x1, y1, x2, y2)) out.push_back(i);
  return out;
}

// A seed whose first draw gives entry `no` of a bank of `size`.
long long SeedFor(int no, int size) {
  for (long long s = 1;; ++s)
    if (plat::Int(FirstDraws(s, 1)[0] * static_cast<float>(size) + 1) == static_cast<float>(no)) return s;
}

struct Area {
  float x1, y1, x2, y2;
};

struct DrillCase {
  const char* name;
  int item;
  int no;          // entry shown (type ③: the letter part; its coefficient part is entry 1)
  int bankSize;
  int revealKeys;  // key presses before the next-step banner
  float pageHeight;
  Area area;
  std::vector<Row> question;
  std::vector<Row> closing;
};

const std::vector<DrillCase>& Cases() {
  // Type ①'s definition starts 150 under the question's line, whatever the answer was.
  static const std::vector<Row> kClosing1 = {
      {"単項式", 5, 40, 240},         {"数や文字についての", 0, 80, 290},
      {"乗法だけでできている式", 0, 80, 340}, {"例…3a,xy,p^2,c,-5", 0, 94, 390},
      {"多項式", 5, 40, 440},         {"単項式の和の形で表された式", 0, 80, 490},
      {"例…500-c,10a+2b", 0, 94, 540},
  };
  static const std::vector<DrillCase> cases = {
      {"MonomialOrPolynomial", 1, 5, 10, 1, 1300, {0, 30, 1600, 230},
       {{"Q1　単項式、多項式のどちらですか。", 3, 40, 30},
        {"4abc+16ab-8bc", 0, 174, 90},
        {"多項式", 5, 174, 150}},
       kClosing1},
      {"Monomial", 1, 10, 10, 1, 1300, {0, 30, 1600, 230},
       {{"Q1　単項式、多項式のどちらですか。", 3, 40, 30}, {"-5", 0, 174, 90}, {"単項式", 5, 174, 150}},
       kClosing1},
      {"TermsOfPolynomial", 2, 10, 10, 2, 1300, {40, 30, 760, 280},
       {{"Q2 次の多項式の項をいいなさい。", 3, 40, 30},
        {"-8-4a-b", 0, 134, 90},
        {"=-8+(-4a)+(-b)", 0, 94, 140},
        {"項…", 3, 94, 190},
        {"-8,-4a,-b", 5, 10, 190, true}},
       {{"項", 5, 40, 250}, {"多項式の１つ１つの単項式", 0, 94, 300}}},
      {"Coefficient", 3, 4, 6, 1, 1500, {0, 30, 680, 230},
       {{"Q3　xの係数をいいなさい。", 3, 40, 30}, {"x", 0, 214, 100}, {"1", 5, 64, 100, true}},
       {{"係数", 5, 40, 160}, {"数と文字の積のとき、その数のこと", 0, 94, 210}}},
      {"DegreeOfMonomial", 4, 9, 9, 1, 1300, {40, 30, 720, 230},
       {{"Q4　次の式の次数をいいなさい。", 3, 40, 30}, {"7x^3y^2", 0, 214, 90}, {"5", 5, 64, 90, true}},
       {{"単項式の次数", 5, 40, 150}, {"かけあわされている文字の個数", 0, 94, 200}}},
      {"DegreeOfPolynomial", 5, 8, 9, 1, 1300, {40, 30, 760, 230},
       {{"Q5　次の式の次数をいいなさい。", 3, 40, 30}, {"-x^2y^3+y^2", 0, 134, 90}, {"5", 5, 40, 90, true}},
       {{"多項式の次数", 5, 40, 150}, {"各項の次数で、最大の次数", 0, 94, 200}}},
      {"DegreeName", 6, 7, 9, 1, 1300, {40, 30, 680, 240},
       {{"Q6　次の式は何次式ですか。", 3, 40, 30}, {"5a^2b^2x^2-2y", 0, 134, 90}, {"6次式", 5, 134, 140}},
       {{"何次式", 5, 40, 220}, {"次数が1なら1次式、2なら2次式", 0, 94, 270}}},
  };
  return cases;
}

std::string Keys(int item, int revealKeys) {
  std::string keys = "1 ENTER " + std::to_string(item) + " ENTER";
  for (int i = 0; i < revealKeys; ++i) keys += " x";
  return keys;
}

class Chapter1Drill : public testing::TestWithParam<DrillCase> {};

// One question, its reveal and the way out: erase of the page, erase of the question area,
// then exactly the rows of the question followed by the definition lines.
TEST_P(Chapter1Drill, QuestionRevealAndClosing) {
  const DrillCase& c = GetParam();
  Rig rig(Keys(c.item, c.revealKeys) + " 1 ENTER 7 ENTER 7 ENTER", SeedFor(c.no, c.bankSize));
  quenby::Quenby q(rig.rt);
  ASSERT_TRUE(rig.Run([&] { q.MainStartup(); }));

  auto pages = Boxes(rig.rec, 0, 0, 1760, c.pageHeight);
  ASSERT_EQ(pages.size(), 1u);
  auto areas = Boxes(rig.rec, c.area.x1, c.area.y1, c.area.x2, c.area.y2);
  ASSERT_EQ(areas.size(), 1u);
  EXPECT_GT(areas[0], pages[0]);
  EXPECT_TRUE(PageInk(rig.rec, pages[0], areas[0]).empty());

  // Item 7 of the item line brings the main menu back, which clears the work area first.
  auto menus = Boxes(rig.rec, 0, 54, 1440, 900);
  ASSERT_EQ(menus.size(), 3u);  // main menu, chapter entry, main menu again
  std::vector<Row> rows = c.question;
  rows.insert(rows.end(), c.closing.begin(), c.closing.end());
  EXPECT_EQ(PageInk(rig.rec, areas[0], menus[2]), Typeset(rows));
}

// The answer waits for a key: before it, only the heading and the question are on the page.
TEST_P(Chapter1Drill, AnswerComesAfterAKey) {
  const DrillCase& c = GetParam();
  Rig rig(Keys(c.item, 0), SeedFor(c.no, c.bankSize));
  quenby::Quenby q(rig.rt);
  ASSERT_FALSE(rig.Run([&] { q.MainStartup(); }));
  auto areas = Boxes(rig.rec, c.area.x1, c.area.y1, c.area.x2, c.area.y2);
  ASSERT_EQ(areas.size(), 1u);
  EXPECT_EQ(PageInk(rig.rec, areas[0], rig.rec.entries.size()),
            Typeset({c.question.begin(), c.question.begin() + 2}));
}

INSTANTIATE_TEST_SUITE_P(Chapter1, Chapter1Drill, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<DrillCase>& p) { return p.param.name; });

// Type ③ walks the coefficient parts 1..6 and back to 1, with a letter part drawn afresh for
// each question, the same letter in the heading and in the monomial.
TEST(Chapter1Coefficient, StepsThroughTheCoefficientsAndBackToOne) {
  const char* letters[] = {"", "a", "x^2", "b", "x", "a^2", "ab"};
  const char* parts[] = {"", "", "3", "-4", "ﾀ1/2ﾀ", "-", "-ﾀ2/3ﾀ"};
  const char* answers[] = {"", "1", "3", "-4", "ﾀ1/2ﾀ", "-1", "-ﾀ2/3ﾀ"};
  const int questions = 7;
  const long long seed = 11;

  std::string keys = "1 ENTER 3 ENTER";
  for (int i = 0; i < questions; ++i) keys += " x 2 ENTER";
  Rig rig(keys, seed);
  quenby::Quenby q(rig.rt);
  rig.Run([&] { q.MainStartup(); });

  auto areas = Boxes(rig.rec, 0, 30, 680, 230);
  ASSERT_EQ(areas.size(), static_cast<size_t>(questions + 1));
  std::vector<float> draws = FirstDraws(seed, questions);
  for (int k = 0; k < questions; ++k) {
    SCOPED_TRACE("question " + std::to_string(k + 1));
    int no = k % 6 + 1;
    int no1 = static_cast<int>(plat::Int(draws[static_cast<size_t>(k)] * 6 + 1));
    std::string letter = letters[no1];
    EXPECT_EQ(PageInk(rig.rec, areas[static_cast<size_t>(k)], areas[static_cast<size_t>(k) + 1]),
              Typeset({{"Q3　" + letter + "の係数をいいなさい。", 3, 40, 30},
                       {parts[no] + letter, 0, 214, 100},
                       {answers[no], 5, 64, 100, true}}));
  }
}

TEST(Chapter1Coefficient, StartsAgainAtEntryOneOnReentry) {
  Rig rig("1 ENTER 3 ENTER x 2 ENTER x 2 ENTER x 1 ENTER 3 ENTER", 5);
  quenby::Quenby q(rig.rt);
  rig.Run([&] { q.MainStartup(); });
  EXPECT_EQ(Boxes(rig.rec, 0, 0, 1760, 1500).size(), 2u);
  EXPECT_EQ(q.NO, 1.0f);
  EXPECT_EQ(q.T_sa(20 + q.NO), "1");
}

// The random entries cover the whole bank and nothing outside it.
TEST(Chapter1Random, EntriesSpanTheBank) {
  struct Span {
    int item;
    int size;
    bool letter;  // type ③ draws NO1
  };
  for (Span s : {Span{1, 10, false}, Span{2, 10, false}, Span{3, 6, true}, Span{4, 9, false}, Span{5, 9, false},
                 Span{6, 9, false}}) {
    SCOPED_TRACE("item " + std::to_string(s.item));
    std::set<float> seen;
    for (long long seed = 1; seed <= 150; ++seed) {
      Rig rig(Keys(s.item, 0), seed);
      quenby::Quenby q(rig.rt);
      rig.Run([&] { q.MainStartup(); });
      float v = s.letter ? q.NO1 : q.NO;
      EXPECT_EQ(v, plat::Int(v));
      seen.insert(v);
    }
    ASSERT_EQ(seen.size(), static_cast<size_t>(s.size));
    EXPECT_EQ(*seen.begin(), 1.0f);
    EXPECT_EQ(*seen.rbegin(), static_cast<float>(s.size));
  }
}

// Each question writes its bank afresh, so texts left in T$() by others never show.
TEST(Chapter1Bank, RewrittenForEveryQuestion) {
  Rig rig("", 3);
  quenby::Quenby q(rig.rt);
  rig.Run([&] { q.MainStartup(); });  // dimensions the arrays, stops at the main menu
  for (int i = 1; i <= 30; ++i) q.T_sa(static_cast<float>(i)) = "9";
  rig.keys.Add("x");
  rig.Run([&] { q.TermsDegreeName(); });
  EXPECT_EQ(q.T_sa(1), "3x^2-4x+6");
  EXPECT_EQ(q.T_sa(29), "3次式");
}

}  // namespace
