// The part of the page the window repaints after a drawing call reaching far beyond the page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/canvas.h"

namespace {

using plat::Canvas;
using plat::DrawOp;

// A line whose ends may lie far off the 1440 by 720 page, and the part of it that falls on the
// page.
struct FarLine {
  float x1, y1, x2, y2;
  // The part of the line on the page, in page units.
  float onX1, onY1, onX2, onY2;
};

TEST(CanvasRepaint, LinesReachingFarOffThePageRepaintTheirPartOnIt) {
  const FarLine lines[] = {
      {100, 100, 1e12f, 100, 100, 100, 1440, 100},
      {700, 300, -1e12f, 300, 0, 300, 700, 300},
      {200, 400, 200, 1e12f, 200, 400, 200, 720},
      {900, 500, 900, -1e12f, 900, 0, 900, 500},
      {-1e12f, 360, 1e12f, 360, 0, 360, 1440, 360},
      {-3e38f, 50, 3e38f, 50, 0, 50, 1440, 50},
  };
  for (double scale : {1.0, 4.0 / 3}) {
    for (const FarLine& l : lines) {
      Canvas canvas(scale);
      int x, y, w, h;
      // Taking the dirty area once clears what a new canvas reports, so the next take shows only
      // what the line dirtied.
      canvas.TakeDirty(x, y, w, h);  // the first page
      DrawOp op;
      op.kind = DrawOp::kLine;
      op.x1 = l.x1, op.y1 = l.y1, op.x2 = l.x2, op.y2 = l.y2;
      canvas.Draw(op);
      const std::string what = "line (" + std::to_string(l.x1) + ", " + std::to_string(l.y1) + ") to (" +
                               std::to_string(l.x2) + ", " + std::to_string(l.y2) + ") at scale " +
                               std::to_string(scale);
      // The area must cover the on-page part in device pixels, reaching one pixel past its far
      // end, yet stay inside the canvas: at scale 4/3 the first line ends at 1440 × 4/3 = 1920,
      // and 1921 is capped at the pixel width.
      ASSERT_TRUE(canvas.TakeDirty(x, y, w, h)) << what;
      EXPECT_LE(x, std::floor(l.onX1 * scale)) << what;
      EXPECT_LE(y, std::floor(l.onY1 * scale)) << what;
      EXPECT_GE(x + w, std::min<double>(std::ceil(l.onX2 * scale) + 1, canvas.PixelWidth())) << what;
      EXPECT_GE(y + h, std::min<double>(std::ceil(l.onY2 * scale) + 1, canvas.PixelHeight())) << what;
      EXPECT_GE(x, 0) << what;
      EXPECT_GE(y, 0) << what;
      EXPECT_LE(x + w, canvas.PixelWidth()) << what;
      EXPECT_LE(y + h, canvas.PixelHeight()) << what;
    }
  }
}

}  // namespace
