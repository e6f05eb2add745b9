// What the canvas leaves on the page: erases leave no rim of the ink they cover; small discs
// look as cairo fills them and keep their place in the order of drawing.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/palette.h"
#include "tests/harness.h"
#include "toolkit/lesson.h"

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
  kit::Lesson q(rig.rt);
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

constexpr double kWideWindow = 4.0 / 3.0;  // a 1920-wide window

uint32_t PixelAt(plat::Canvas& c, int x, int y) {
  uint32_t v;
  std::memcpy(&v, c.Pixels() + static_cast<size_t>(y) * static_cast<size_t>(c.Stride()) + static_cast<size_t>(x) * 4, 4);
  return v & 0xFFFFFF;
}

uint32_t Colour(int c) {
  const plat::Rgb& rgb = plat::kPalette[static_cast<size_t>(c)];
  return static_cast<uint32_t>(rgb.r) << 16 | static_cast<uint32_t>(rgb.g) << 8 | rgb.b;
}

// The page with a disc filled onto it by cairo alone, as a cairo-only canvas would draw it.
std::vector<uint32_t> CairoFilledDisc(plat::Canvas& c, double scale, double x, double y, double r, int colour) {
  const int w = c.PixelWidth(), h = c.PixelHeight(), stride = c.Stride();
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  EXPECT_EQ(cairo_image_surface_get_stride(s), stride);
  std::memcpy(cairo_image_surface_get_data(s), c.Pixels(), static_cast<size_t>(stride) * static_cast<size_t>(h));
  cairo_surface_mark_dirty(s);
  cairo_t* cr = cairo_create(s);
  cairo_scale(cr, scale, scale);
  const plat::Rgb& rgb = plat::kPalette[static_cast<size_t>(colour)];
  cairo_set_source_rgb(cr, rgb.r / 255.0, rgb.g / 255.0, rgb.b / 255.0);
  cairo_arc(cr, x, y, std::max(r, 0.8 / scale), 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_flush(s);
  std::vector<uint32_t> out(static_cast<size_t>(w) * static_cast<size_t>(h));
  const unsigned char* data = cairo_image_surface_get_data(s);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      uint32_t v;
      std::memcpy(&v, data + static_cast<size_t>(j) * static_cast<size_t>(stride) + static_cast<size_t>(i) * 4, 4);
      out[static_cast<size_t>(j) * static_cast<size_t>(w) + static_cast<size_t>(i)] = v & 0xFFFFFF;
    }
  cairo_surface_destroy(s);
  return out;
}

// Largest difference of one colour channel between the canvas and want, over the page.
int LargestDifference(plat::Canvas& c, const std::vector<uint32_t>& want) {
  int most = 0;
  for (int y = 0; y < c.PixelHeight(); ++y)
    for (int x = 0; x < c.PixelWidth(); ++x) {
      const uint32_t a = PixelAt(c, x, y);
      const uint32_t b = want[static_cast<size_t>(y) * static_cast<size_t>(c.PixelWidth()) + static_cast<size_t>(x)];
      for (int shift : {0, 8, 16})
        most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    }
  return most;
}

struct SmallDisc {
  double scale;
  float x, y, r;
  int colour;
  int within;  // largest channel difference allowed
};

// Centres on a sixteenth of a device pixel look exactly as cairo fills them; anywhere else a
// centre is off by at most a thirty-second of a pixel, which shows only in the edge shading.
TEST(Canvas, SmallDiscsLookAsCairoFillsThem) {
  const SmallDisc cases[] = {
      {1.0, 100.5f, 100.5f, 1, 3, 1},         {1.0, 200.0625f, 80.75f, 1, 9, 1},
      {1.0, 300.25f, 90.5f, 0.5f, 9, 1},      {1.0, 400, 100, 4, 5, 1},
      {kWideWindow, 75.375f, 60, 1, 3, 1},    {kWideWindow, 120.1875f, 90.09375f, 0.5f, 11, 1},
      {1.0, 500.3f, 100.71f, 1, 3, 16},       {kWideWindow, 600.123f, 70.456f, 1, 9, 16},
      {kWideWindow, 700.77f, 80.31f, 0.5f, 11, 16}, {kWideWindow, 800.3f, 90.6f, 8, 9, 1},
  };
  for (const SmallDisc& d : cases) {
    plat::Canvas canvas(d.scale);
    plat::Runtime rt;
    rt.AddSink(&canvas);
    rt.Box(d.x - 3, d.y - 3, d.x + 3, d.y + 3, 13, 13);  // shading over ink as well as over paper
    const std::vector<uint32_t> want = CairoFilledDisc(canvas, d.scale, d.x, d.y, d.r, d.colour);
    rt.Disc(d.x, d.y, d.r, d.colour);
    EXPECT_LE(LargestDifference(canvas, want), d.within) << d.scale << " (" << d.x << ", " << d.y << ") r " << d.r;
  }
}

// Drawn one after another, a small disc and another shape cover each other in drawing order.
TEST(Canvas, SmallDiscsKeepTheirPlaceInTheDrawingOrder) {
  for (double scale : {1.0, kWideWindow}) {
    plat::Canvas canvas(scale);
    plat::Runtime rt;
    rt.AddSink(&canvas);
    rt.SetDrawWidth(3);
    // The page point at the middle of device pixel (d, d), and that pixel's colour: a disc of
    // radius 1 centred there covers the pixel wholly.
    auto mid = [&](int d) { return static_cast<float>((d + 0.5) / scale); };
    auto at = [&](int d) { return PixelAt(canvas, d, d); };
    rt.Box(mid(90), mid(90), mid(130), mid(130), 2, 2);
    rt.Disc(mid(100), mid(100), 1, 3);
    EXPECT_EQ(at(100), Colour(3)) << "a disc on a box";
    rt.Disc(mid(120), mid(120), 1, 9);
    rt.Box(mid(110), mid(110), mid(125), mid(125), 2, 2);
    EXPECT_EQ(at(120), Colour(2)) << "a box over a disc";
    rt.Disc(mid(200), mid(200), 1, 3);
    rt.Line(mid(190), mid(200), mid(210), mid(200), 5);
    EXPECT_EQ(at(200), Colour(5)) << "a line over a disc";
    rt.Disc(mid(300), mid(300), 1, 3);
    rt.Disc(mid(300), mid(300), 1, 9);
    EXPECT_EQ(at(300), Colour(9)) << "the later of two discs";
    rt.Disc(mid(400), mid(400), 1, 3);
    rt.Cls();
    EXPECT_EQ(InkedPixels(canvas, 0, 0, canvas.PixelWidth() - 1, canvas.PixelHeight() - 1), 0) << "a cleared page";
  }
}

// A disc erased by the same disc in the background colour leaves nothing, wherever it lies.
TEST(Canvas, ErasedSmallDiscsLeaveNoRim) {
  for (double scale : {1.0, kWideWindow}) {
    plat::Canvas canvas(scale);
    plat::Runtime rt;
    rt.AddSink(&canvas);
    for (int i = 0; i < 40; ++i) {
      const float x = 50 + 13.37f * static_cast<float>(i), y = 60 + 7.71f * static_cast<float>(i);
      const float r = i % 3 == 0 ? 0.5f : i % 3 == 1 ? 1.0f : 2.5f;
      rt.Disc(x, y, r, 3);
      rt.Disc(x, y, r, plat::kBackground);
    }
    EXPECT_EQ(InkedPixels(canvas, 0, 0, canvas.PixelWidth() - 1, canvas.PixelHeight() - 1), 0) << scale;
  }
}

// Discs across the page's edges show their part on the page and write nothing outside it,
// also where the page ends inside a device pixel.
TEST(Canvas, SmallDiscsAcrossThePageEdges) {
  for (double scale : {1.0, kWideWindow, 1.0005}) {
    plat::Canvas canvas(scale);
    plat::Runtime rt;
    rt.AddSink(&canvas);
    const float edges[][2] = {{0.3f, 300}, {1439.8f, 300}, {700, 0.2f}, {700, 719.9f}, {0, 0}, {1440, 720}};
    for (auto& e : edges) rt.Disc(e[0], e[1], 1, 3);
    const int w = canvas.PixelWidth() - 1, h = canvas.PixelHeight() - 1;
    const int mid = static_cast<int>(300 * scale), across = static_cast<int>(700 * scale);
    EXPECT_GT(InkedPixels(canvas, 0, mid - 4, 1, mid + 4), 0) << scale;
    EXPECT_GT(InkedPixels(canvas, w - 2, mid - 4, w, mid + 4), 0) << scale;
    EXPECT_GT(InkedPixels(canvas, across - 4, 0, across + 4, 1), 0) << scale;
    EXPECT_GT(InkedPixels(canvas, across - 4, h - 2, across + 4, h), 0) << scale;
  }
}

}  // namespace
