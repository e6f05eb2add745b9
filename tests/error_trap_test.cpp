// The error trap: any fault ends on a cleared window with its line and code.
#include <gtest/gtest.h>

#include <string>

#include "tests/lesson_rig.h"

namespace {

using testing_harness::DrawOp;

class ErrorTrap : public testing_harness::LessonTest {
 protected:
  // Runs body trapped; gives back what was drawn from the last clear of the window on.
  std::vector<plat::Recorder::Entry> AfterClear(const std::function<void()>& body) {
    EXPECT_FALSE(rig.Run([&] { k.RunTrapped(body); }));  // the trap idles until the window closes
    EXPECT_TRUE(rig.rt.trapped);
    auto& all = rig.rec.entries;
    size_t from = all.size();
    for (size_t i = 0; i < all.size(); ++i)
      if (!all[i].isKey && all[i].op.kind == DrawOp::kCls) from = i;
    return {all.begin() + static_cast<long>(std::min(from, all.size())), all.end()};
  }
  // Half a page: a formula and a banner box, as a question would leave it.
  void DrawPartOfAPage() {
    k.CCC1 = 3;
    k.X = 100, k.Y = 100;
    k.AA_s = "2a+ﾀ1/cﾀ";
    k.DrawFormula();
    k.FilledBox(96, 657, 400, 693, 13, 4);
  }
};

const char kMessage[] = "エラーが発生しました。マウスで×をクリックして下さい。";

TEST_F(ErrorTrap, DivisionByZeroAfterPartOfAPage) {
  int line = 0;
  auto shown = AfterClear([&] {
    DrawPartOfAPage();
    line = __LINE__ + 1;
    plat::Div(1, 0);
    k.X = 500;  // never reached
  });
  ASSERT_EQ(shown.size(), 2u);  // the clear and the message only
  EXPECT_EQ(shown[0].op.kind, DrawOp::kCls);
  const DrawOp& text = shown[1].op;
  EXPECT_EQ(text.kind, DrawOp::kText);
  EXPECT_EQ(text.text, " " + std::to_string(line) + ", 11" + kMessage);
  EXPECT_EQ(text.x1, 288);
  EXPECT_EQ(text.y1, 432);
  EXPECT_EQ(text.colour, 13);
  EXPECT_EQ(text.mx, 1);
  EXPECT_EQ(text.my, 1);
  EXPECT_EQ(k.X, 100 + 27 * 3 + 32);  // the statement after the fault did not run
  EXPECT_EQ(k.ERL, line);
  EXPECT_EQ(k.ERR, plat::kFaultDivisionByZero);
}

TEST_F(ErrorTrap, ArrayIndexOutsideTheBounds) {
  k.T_a.Dim(80);
  int line = 0;
  auto shown = AfterClear([&] {
    DrawPartOfAPage();
    line = __LINE__ + 1;
    k.T_a(81) = 1;
  });
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].op.text, " " + std::to_string(line) + ", 9" + kMessage);
}

TEST_F(ErrorTrap, FaultInsideAToolkitRoutine) {
  // A routine that faults deep inside: the Euclid loop with two zeros.
  auto shown = AfterClear([&] {
    k.X1 = 0, k.X2 = 0;
    k.GcdLcmLoop();
  });
  ASSERT_EQ(shown.size(), 2u);
  const std::string& text = shown[1].op.text;
  EXPECT_EQ(text.rfind(" ", 0), 0u);
  EXPECT_NE(text.find(", 11エラー"), std::string::npos) << text;
}

TEST_F(ErrorTrap, NoFaultNoTrap) {
  EXPECT_TRUE(rig.Run([&] { k.RunTrapped([&] { DrawPartOfAPage(); }); }));
  EXPECT_FALSE(rig.rt.trapped);
  EXPECT_TRUE(rig.Ops(DrawOp::kCls).empty());
}

}  // namespace
