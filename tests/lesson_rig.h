// A bare lesson toolkit on a recording runtime, with the font and pen that start-up sets.
#pragma once

#include <gtest/gtest.h>

#include "tests/harness.h"
#include "toolkit/lesson.h"

namespace testing_harness {

class LessonTest : public ::testing::Test {
 protected:
  explicit LessonTest(bool withCanvas = false) : rig("", 1, withCanvas), k(rig.rt) {
    rig.rt.SetFontName("ｺﾞｼｯｸ");
    rig.rt.SetFontSize(16);
    rig.rt.SetDrawWidth(3);
  }
  std::vector<DrawOp> Ops(DrawOp::Kind kind) const { return rig.Ops(kind); }
  std::vector<DrawOp> Texts() const { return rig.VisibleTexts(); }

  Rig rig;
  kit::Lesson k;
};

}  // namespace testing_harness
