// Time to draw a page of figures onto the page canvas: a coordinate plane with grid and
// numbers, two line graphs of 5001 discs each, and six dotted arcs at one dot a degree.
#include <benchmark/benchmark.h>

#include "platform/canvas.h"
#include "platform/runtime.h"
#include "toolkit/lesson.h"

namespace {

void DrawFigurePage(kit::Lesson& k) {
  k.rt.Cls();
  k.GGX = 760, k.GGY = 40, k.AA1 = -10, k.AA2 = 10, k.BB1 = -10, k.BB2 = 10;
  k.SIZE = 30, k.BAIX = 1, k.BAIY = 1, k.CCC2 = 1, k.NASI = 0;
  k.DrawCoordinatePlane();
  for (float slope : {0.5f, -2.f}) {
    k.IROIRO = 3, k.AA = slope, k.BB = 1, k.CCC3 = 3, k.AAA_s = "①";
    k.PlotGraph();
  }
  for (int i = 0; i < 6; ++i) {
    const float y = 80 + 100 * static_cast<float>(i);
    k.ZX0 = 60, k.ZY0 = y, k.ZX1 = 560, k.ZY1 = y + 10 * static_cast<float>(i);
    k.TAKASA = 3, k.HOUKOU = i % 2 ? 1 : -1, k.HABA = 1, k.CCC2 = 9, k.CCC1 = 9, k.AAA_s = "12";
    k.DrawDottedArc();
  }
}

// The page scale is the benchmark's argument in thousandths: 1000 is one device pixel per page
// unit, 1333 a 1920-wide window (1920 / 1440 = 4/3).
void BM_FigurePage(benchmark::State& state) {
  const double scale = state.range(0) == 1333 ? 4.0 / 3.0 : static_cast<double>(state.range(0)) / 1000;
  plat::Runtime rt;
  plat::Canvas canvas(scale);
  rt.AddSink(&canvas);
  rt.SetFontName("ｺﾞｼｯｸ");
  rt.SetFontSize(16);
  rt.SetDrawWidth(3);
  kit::Lesson k(rt);
  for (auto _ : state) {
    DrawFigurePage(k);
    int x, y, w, h;
    benchmark::DoNotOptimize(canvas.TakeDirty(x, y, w, h));
  }
}
BENCHMARK(BM_FigurePage)->ArgName("scale_x1000")->Arg(1000)->Arg(1333)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
