// Chapter 2: the seven explanation pages. Each page replayed to its end: every text piece and
// every numbered box at its place, in its colour, after the right number of keys; each answer
// box exactly over its label box; the positions kept for the answers.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tests/pelmora/explanation_pages.h"
#include "tests/pelmora/pelmora_rig.h"

namespace {

using namespace pelmora_test;

class ExplanationPageTest : public testing::TestWithParam<PageCase> {};

const std::array<const char*, 9> kLabels = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨"};

TEST_P(ExplanationPageTest, PiecesAndBoxesInPlace) {
  const PageCase& c = GetParam();
  PelmoraRun run(PageKeys(c, c.AnswerKeys()));
  EXPECT_FALSE(run.ended);
  auto calls = Calls(run.rig);

  for (const PageLine& line : c.lines) {
    for (const TextAt& t : line.texts) {
      Expected e(5);
      e.Text(t.x, line.y, t.text, t.colour);
      ExpectDrawn(calls, e.Take(), line.keys, t.text);
    }
    for (const BoxAt& b : line.boxes) {
      const std::string what = std::string("box ") + kLabels[static_cast<size_t>(b.n) - 1];
      SCOPED_TRACE(what);
      Expected label(5), answer(5);
      label.Box(b.x, line.y, b.width, kLabels[static_cast<size_t>(b.n) - 1], 3, c.border);
      answer.Box(b.x, line.y, b.width, b.answer, 5, c.border);
      size_t l = ExpectDrawn(calls, label.Take(), line.keys, what + " label");
      size_t a = ExpectDrawn(calls, answer.Take(), c.AnswerKeysBefore(b.n), what + " answer");
      if (l == kNotFound || a == kNotFound) continue;
      // The box runs from 3 above the text line to 47 below it; the answer's covers the label's.
      for (size_t at : {l, a}) {
        while (calls[at].op.kind != DrawOp::kBox) ++at;  // after the measuring pass
        const DrawOp& op = calls[at].op;
        EXPECT_TRUE(IsBox(op, b.x, line.y - 3, b.x + b.width, line.y + 47)) << calls[at].json;
        EXPECT_EQ(op.colour, c.border);
        EXPECT_EQ(op.fill, 13);
        EXPECT_EQ(op.width, 5);
      }
      // Kept where the answer is written later.
      const float n = static_cast<float>(b.n);
      EXPECT_EQ(c.keepInTF ? run.p.T_a(n) : run.p.U_a(n), b.x);
      EXPECT_EQ(c.keepInTF ? run.p.F_a(n) : run.p.V_a(n), line.y);
    }
  }
  // Once the last box is filled the item line is shown again, below the finished page.
  EXPECT_EQ(ItemLines(run.rig), 2);
  EXPECT_EQ(calls.back().keysBefore, 4 + c.AnswerKeys());
}

// One key fewer: the last box still shows its label and the item line has not come back.
TEST_P(ExplanationPageTest, LastAnswerNeedsItsOwnKey) {
  const PageCase& c = GetParam();
  PelmoraRun run(PageKeys(c, c.AnswerKeys() - 1));
  EXPECT_EQ(ItemLines(run.rig), 1);
  const BoxAt& last = c.LastBox();
  Expected answer(5);
  answer.Box(last.x, c.LineOf(last.n).y, last.width, last.answer, 5, c.border);
  EXPECT_EQ(Find(Calls(run.rig), answer.Take()), kNotFound);
}

// The page erases from the window's corner before anything of it is drawn.
TEST_P(ExplanationPageTest, ErasedBeforeItIsDrawn) {
  const PageCase& c = GetParam();
  PelmoraRun run(PageKeys(c, 0));
  auto calls = Calls(run.rig);
  size_t choiceBand = kNotFound;
  for (size_t i = 0; i < calls.size(); ++i)
    if (IsBox(calls[i].op, 0, 657, 992, 720)) choiceBand = i;
  ASSERT_NE(choiceBand, kNotFound);
  ASSERT_LT(choiceBand + 1, calls.size());
  const DrawOp& erase = calls[choiceBand + 1].op;
  EXPECT_TRUE(IsBox(erase, 0, 0, c.eraseWidth, 1800)) << calls[choiceBand + 1].json;
  EXPECT_EQ(erase.colour, 15);
  EXPECT_EQ(erase.fill, 15);
}

INSTANTIATE_TEST_SUITE_P(Pelmora, ExplanationPageTest, testing::ValuesIn(Pages()),
                         [](const testing::TestParamInfo<PageCase>& p) { return std::string(p.param.name); });

// Choosing a page again draws it again from the start, the same as the first time (only its
// erase differs: the first time it is drawn with start-up's width 3).
TEST(ExplanationPages, ChosenAgainDrawnTheSame) {
  const PageCase& c = Pages()[0];
  PelmoraRun once(PageKeys(c, c.AnswerKeys()));
  PelmoraRun twice(PageKeys(c, c.AnswerKeys()) + " 1 ENTER" + Presses(c.AnswerKeys()));
  auto first = Calls(once.rig), both = Calls(twice.rig);
  std::vector<size_t> erases = BoxesAt(first, 0, 0, 1760, 1800);
  ASSERT_EQ(erases.size(), 3u);  // the menu's two, then the page's
  std::vector<std::string> page;
  for (size_t i = erases[2] + 1; i < first.size(); ++i) page.push_back(first[i].json);
  ASSERT_FALSE(page.empty());
  size_t at = Find(both, page);
  ASSERT_NE(at, kNotFound);
  EXPECT_NE(Find(both, page, at + 1), kNotFound);
}

}  // namespace
