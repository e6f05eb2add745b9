// What the canvas leaves on the page: erases leave no rim of the ink they cover.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "programs/quenby/quenby.h"
#include "tests/harness.h"

namespace {

using testing_harness::Rig;

// Count of pixels in the page rectangle that are not the white background.
int InkedPixels(plat::Canvas& c, int x1, int y1, int x2, int y2) {
  const unsigned char* px = c.Pixels();
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) {
      uint32_t v;
      std::memcpy(&v, px + static_cast<size_t>(y) * static_cast<size_t>(c.Stride()) + static_cast<size_t>(x) * 4, 4);
      if ((v & 0xFFFFFF) != 0xFFFFFF) ++n;
    }
  return n;
}

TEST(Canvas, BannersAndCursorLeaveNothingBehind) {
  Rig rig("k 1 ENTER", 1, /*withCanvas=*/true);
  quenby::Quenby q(rig.rt);
  rig.rt.SetDrawWidth(3);
  q.KAIX = 1056, q.KAIY = 648;
  rig.Run([&] {
    q.WaitAnyKey();
    q.AskNextStep();
  });
  EXPECT_EQ(InkedPixels(*rig.canvas, 80, 630, 420, 700), 0) << "banner rims";
  EXPECT_EQ(InkedPixels(*rig.canvas, 1000, 635, 1250, 690), 0) << "field, echo and cursor";
}

TEST(Canvas, TinyDiscsStayVisible) {
  Rig rig("", 1, true);
  rig.rt.Disc(100.5f, 100.5f, 0.5f, 9);
  rig.rt.Disc(200, 200, 0.5f, 9);
  EXPECT_GT(InkedPixels(*rig.canvas, 98, 98, 102, 102), 0);
  EXPECT_GT(InkedPixels(*rig.canvas, 198, 198, 202, 202), 0);
}

TEST(Canvas, PaintedPolygonFillsAndDegenerateOnePaintsNothing) {
  Rig rig("", 1, true);
  rig.rt.SetDrawWidth(1);
  rig.rt.Connect({{100, 100}, {200, 100}, {150, 180}, {100, 100}}, 0, 13);
  EXPECT_GT(InkedPixels(*rig.canvas, 145, 120, 155, 130), 90) << "inside is painted";
  rig.rt.Connect({{300, 300}, {400, 300}, {350, 300}, {300, 300}}, 15, 13);
  EXPECT_EQ(InkedPixels(*rig.canvas, 290, 290, 410, 310), 0);
}

}  // namespace
