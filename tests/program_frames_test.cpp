// Every program's start-up and main menu: heading, items in alternating colours, the last item
// ends the program, a number that names no item shows the menu again.
#include <gtest/gtest.h>

#include <string>

#include "tests/harness.h"
#include "tools/common/programs.h"

namespace {

using testing_harness::DrawOp;
using testing_harness::Rig;

struct FrameCase {
  const char* name;
  const char* title;
  int items;          // the last one ends the program
  const char* first;  // text of item 1
};

void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

class ProgramFrame : public testing::TestWithParam<FrameCase> {
 protected:
  // Runs the program with keys; true when it ended.
  bool Run(Rig& rig) {
    const tools::ProgramShape* program = tools::FindProgram(GetParam().name);
    EXPECT_TRUE(program);
    return program && rig.Run([&] { program->start(rig.rt, nullptr); });
  }
  static int Panels(const Rig& rig) { return testing_harness::MenuPanels(rig); }
};

TEST_P(ProgramFrame, MenuShowsHeadingAndItems) {
  const FrameCase& c = GetParam();
  Rig rig("");
  EXPECT_FALSE(Run(rig));
  EXPECT_EQ(Panels(rig), 1);
  std::string heading, colours, first;
  for (auto& t : rig.VisibleTexts()) {
    if (t.y1 <= 30 && t.colour == 15) heading += t.text;  // serif letters stand higher
    if (t.x1 == 44 && t.y1 >= 120 && t.y1 < 600) colours += std::to_string(t.colour) + " ";
    if (t.y1 == 120) first += t.text;
  }
  EXPECT_EQ(heading, std::string("＜") + c.title + "　メニュー＞");
  std::string want;
  for (int i = 0; i < c.items; ++i) want += i % 2 == 0 ? "13 " : "15 ";
  EXPECT_EQ(colours, want);
  EXPECT_EQ(first, c.first);
  EXPECT_EQ(rig.rt.GetDrawWidth(), 3);
}

TEST_P(ProgramFrame, LastItemEndsAndOthersOutsideShowTheMenuAgain) {
  const FrameCase& c = GetParam();
  const std::string last = std::to_string(c.items);
  Rig ends(last + " ENTER");
  EXPECT_TRUE(Run(ends));
  // 0, one past the last, a negative number, an empty entry and a number that is not whole.
  Rig again("0 ENTER " + std::to_string(c.items + 1) + " ENTER - 2 ENTER ENTER 3 / 2 ENTER " + last + " ENTER");
  EXPECT_TRUE(Run(again));
  EXPECT_EQ(Panels(again), 6);
}

INSTANTIATE_TEST_SUITE_P(All, ProgramFrame,
                         testing::Values(FrameCase{"quenby", "quenby", 7, "1　項、次数"},
                                         FrameCase{"vantile", "quenby", 7, "1　項、次数"},
                                         FrameCase{"solvane", "solvane", 7, "1　表、変化の割合"},
                                         FrameCase{"tarrock", "tarrock", 6, "1　解判別"},
                                         FrameCase{"pelmora", "pelmora", 4, "1　数の表し方"}),
                         [](const testing::TestParamInfo<FrameCase>& p) { return std::string(p.param.name); });

}  // namespace
