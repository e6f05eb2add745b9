// pelmora's main menu and the item lines of its three chapters: where each number leads, what a
// chapter's entry erases, and the pen width that chapter 2 leaves in force.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/script_keys.h"
#include "tests/pelmora/pelmora_rig.h"

namespace {

using namespace pelmora_test;

struct ChapterCase {
  int chapter;
  const char* itemLine;  // as the prompt text draws it
  int last;              // the item that returns to the main menu
  bool clearsWorkArea;   // on entry
};

void PrintTo(const ChapterCase& c, std::ostream* os) { *os << "chapter " << c.chapter; }

const std::vector<ChapterCase>& Chapters() {
  static const std::vector<ChapterCase> cases = {
      {1, "①数の表し方　②倍数判定　③終了", 3, true},
      {2, "①連続数１　②連続数２　③２けた和　④２けた差　⑤表縦　⑥表斜め　⑦表四角　⑧終了", 8, true},
      {3, "①移項÷　②入れ換え×　③かっこ　④終了", 4, false},
  };
  return cases;
}

class ChapterFrame : public testing::TestWithParam<ChapterCase> {};

TEST_P(ChapterFrame, ItemLineAndItsLastItem) {
  const ChapterCase& c = GetParam();
  PelmoraRun run(std::to_string(c.chapter) + " ENTER " + std::to_string(c.last) + " ENTER 4 ENTER");
  EXPECT_TRUE(run.ended);
  EXPECT_EQ(LastItemLine(run.rig), c.itemLine);
  EXPECT_EQ(ItemLines(run.rig), 1);
  EXPECT_EQ(MenuPanels(run.rig), 2);
}

// 0, one past the last, a negative number, an empty entry and a number that is not whole show
// the item line again; nothing else is drawn meanwhile.
TEST_P(ChapterFrame, NumbersOutsideTheItemsShowTheItemLineAgain) {
  const ChapterCase& c = GetParam();
  PelmoraRun run(std::to_string(c.chapter) + " ENTER 0 ENTER " + std::to_string(c.last + 1) +
                 " ENTER - 1 ENTER ENTER 3 / 2 ENTER " + std::to_string(c.last) + " ENTER");
  EXPECT_FALSE(run.ended);
  EXPECT_EQ(ItemLines(run.rig), 6);
  EXPECT_EQ(MenuPanels(run.rig), 2);
}

// Chapters 1 and 2 clear the work area on entry; chapter 3 draws nothing before its item line.
TEST_P(ChapterFrame, EntryAfterTheWholeWindowErase) {
  const ChapterCase& c = GetParam();
  PelmoraRun run(std::to_string(c.chapter) + " ENTER");
  auto calls = Calls(run.rig);
  std::vector<size_t> whole = BoxesAt(calls, 0, 0, 1760, 1800);
  ASSERT_EQ(whole.size(), 2u);  // the menu's, and the one before the jump
  size_t next = whole[1] + 1;
  ASSERT_LT(next, calls.size());
  if (c.clearsWorkArea) {
    EXPECT_TRUE(IsBox(calls[next].op, 0, 54, 1440, 900) && calls[next].op.fill == 15) << calls[next].json;
    ++next;
  }
  EXPECT_EQ(calls[next].op.kind, DrawOp::kText) << calls[next].json;
  EXPECT_EQ(calls[next].op.x1, 16);
  EXPECT_EQ(calls[next].op.y1, 666);
}

INSTANTIATE_TEST_SUITE_P(Pelmora, ChapterFrame, testing::ValuesIn(Chapters()),
                         [](const testing::TestParamInfo<ChapterCase>& p) {
                           return "Chapter" + std::to_string(p.param.chapter);
                         });

// A typed fraction at the main menu is taken by its value.
TEST(MainMenu, FractionsTakenByTheirValue) {
  struct Case {
    const char* keys;
    bool ended;
    int panels;
    const char* itemLine;
  };
  const Case cases[] = {
      {"4 / 2 ENTER", false, 1, "①連続数１　②連続数２　③２けた和　④２けた差　⑤表縦　⑥表斜め　⑦表四角　⑧終了"},
      {"6 / 2 ENTER", false, 1, "①移項÷　②入れ換え×　③かっこ　④終了"},
      {"1 0 / 2 ENTER", false, 2, ""},
      {"8 / 2 ENTER", true, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    PelmoraRun run(c.keys);
    EXPECT_EQ(run.ended, c.ended);
    EXPECT_EQ(MenuPanels(run.rig), c.panels);
    EXPECT_EQ(LastItemLine(run.rig), c.itemLine);
  }
}

// The width 5 that an explanation page sets stays in force: the main menu's panel and
// chapter 3's erase boxes are drawn with it.
TEST(PenWidth, ExplanationPageLeavesWidthFive) {
  PelmoraRun before("3 ENTER 1 ENTER");
  for (auto& b : before.rig.Ops(DrawOp::kBox)) EXPECT_EQ(b.width, 3);

  PelmoraRun run("2 ENTER 2 ENTER" + Presses(6) + " 8 ENTER 3 ENTER 1 ENTER");
  auto calls = Calls(run.rig);
  std::vector<size_t> panels = BoxesAt(calls, 22, 10, 1342, 610);
  ASSERT_EQ(panels.size(), 2u);
  EXPECT_EQ(calls[panels[0]].op.width, 3);
  EXPECT_EQ(calls[panels[1]].op.width, 5);
  std::vector<size_t> entry = BoxesAt(calls, 0, 0, 1320, 1300);
  ASSERT_EQ(entry.size(), 1u);
  EXPECT_EQ(calls[entry[0]].op.width, 5);
}

// Leaving a chapter shows the menu on a clean window: the work area and the whole window are
// erased before the panel.
TEST(MainMenu, DrawnOnACleanWindowAfterAChapter) {
  PelmoraRun run("2 ENTER 1 ENTER" + Presses(8) + " 8 ENTER");
  auto calls = Calls(run.rig);
  std::vector<size_t> panels = BoxesAt(calls, 22, 10, 1342, 610);
  ASSERT_EQ(panels.size(), 2u);
  ASSERT_GE(panels[1], 2u);
  EXPECT_TRUE(IsBox(calls[panels[1] - 2].op, 0, 54, 1440, 900));
  EXPECT_TRUE(IsBox(calls[panels[1] - 1].op, 0, 0, 1760, 1800));
}

}  // namespace

namespace {

// A run on the real clock path: the seed is the sum of the clock's hours, minutes and seconds.
struct ClockRun {
  plat::Runtime rt;
  plat::Recorder rec;
  plat::ScriptKeys keys;
  pelmora::Pelmora p{rt};
  explicit ClockRun(const std::string& clock) {
    rt.AddSink(&rec);
    keys.Add("1 ENTER 1 ENTER");
    rt.SetKeys(&keys);
    rt.SetClock(clock);
    try {
      p.MainStartup();
    } catch (const plat::Stop&) {
    }
  }
  std::string Page() const {
    std::string s;
    for (auto& e : rec.entries)
      if (!e.isKey && e.op.kind == DrawOp::kText && e.op.y1 < 600) s += e.op.text;
    return s;
  }
};

TEST(Startup, ArraysColoursAndSeed) {
  ClockRun run("10:20:30");
  EXPECT_EQ(run.p.A, 60);
  EXPECT_EQ(run.p.KAIX, 1056);
  EXPECT_EQ(run.p.KAIY, 648);
  EXPECT_EQ(run.p.TITLE_s, "pelmora");
  EXPECT_EQ(run.p.F_sa.Bound(), 40);
  EXPECT_EQ(run.p.F_a.Bound(), 40);
  EXPECT_EQ(run.p.T_sa.Bound(), 80);
  EXPECT_EQ(run.p.T_a.Bound(), 80);
  EXPECT_EQ(run.p.X_a.Bound(), 50);
  EXPECT_EQ(run.p.Y_a.Bound(), 50);
  EXPECT_EQ(run.p.X_sa.Bound(), 20);
  EXPECT_EQ(run.p.U_a.Bound(), 40);
  EXPECT_EQ(run.p.V_a.Bound(), 40);
  // Clock times with the same sum give the same question.
  EXPECT_EQ(ClockRun("30:20:10").Page(), run.Page());
  EXPECT_EQ(ClockRun("00:00:60").Page(), run.Page());
}

}  // namespace
