// Directions between points, angle bisectors, labels set beside a point, and dotted arcs.
// Angles are radians, counter-clockwise with the screen's y axis turned upward.
#include <cmath>
#include <utility>

#include "toolkit/lesson.h"

namespace kit {

using namespace plat;

float Lesson::Direction(float x0, float y0, float x1, float y1) const {
  const float dx = x1 - x0, dy = y1 - y0;
  if (dy < 0) return kPi / 2 + Atn(Div(dx, dy));
  if (dy > 0) return 3 * kPi / 2 + Atn(Div(dx, dy));
  return dx > 0 ? 0 : kPi;
}

void Lesson::DirectionAngle() { HHP = Direction(ZX0, ZY0, ZX1, ZY1); }

void Lesson::BisectAngle() {
  float a1 = Direction(ZX0, ZY0, ZX1, ZY1);
  float a2 = Direction(ZX0, ZY0, ZX2, ZY2);
  if (ITI == -1) std::swap(a1, a2);
  HH5 = (a1 + a2) / 2 + (a2 < a1 ? kPi : 0);
}

void Lesson::PlaceLabel() {
  A_s = AAA_s;
  MeasureFormula();
  BisectAngle();
  const float dy = KInstr(AAA_s, "ﾀ") ? 40 : 22;
  const float c = std::cos(HH5), s = std::sin(HH5);
  X = ZX0 + NAGASA * c + LLT * (c / 2 - 0.5f) + AAAX;
  Y = ZY0 - NAGASA * s - 2 * dy * (s / 2 + 0.5f) + AAAY;
  AA_s = AAA_s;
  DrawFormula();
  ITI = 0;
  AAA_s.clear();
  AAAX = 0, AAAY = 0;
  NAGASA = 0;
}

void Lesson::DrawDottedArc() {
  if (TAKASA > 0 && TAKASA < 16) TAKASA *= 16;
  else if (TAKASA < 0) TAKASA = -TAKASA;

  const float e1x = ZX0, e1y = ZY0, e2x = ZX1, e2y = ZY1;
  const float rr = std::sqrt((e2x - e1x) * (e2x - e1x) + (e2y - e1y) * (e2y - e1y)) / 2;
  DirectionAngle();
  const float h = HHP;
  // A point of the half-ellipse laid horizontally from the first end, turned about that end
  // into line with the segment.
  auto onArc = [&](float degrees, float& px, float& py) {
    const float t = degrees * kPi / 180;
    const float qx = e1x + rr + rr * std::cos(t), qy = e1y - TAKASA * std::sin(t);
    R = std::sqrt((qx - e1x) * (qx - e1x) + (qy - e1y) * (qy - e1y));
    HHP = Direction(e1x, e1y, qx, qy);
    px = e1x + R * std::cos(h + HHP);
    py = e1y - R * std::sin(h + HHP);
  };
  const float start = HOUKOU > 0 ? 180 : 0;
  const float end = start + 180;
  const int dots = static_cast<int>(CCC2);
  float px = 0, py = 0;
  if (!(HABA > 0)) RaiseFault(kFaultIllegalCall);  // a step of 0 would never end
  for (II = start; II <= end; II += HABA) {
    onArc(II, px, py);
    rt.Disc(px, py, 0.5f, dots);
  }
  onArc(start + 90, px, py);

  ZX0 = px, ZY0 = py;
  ZX1 = e1x, ZY1 = e1y;
  ZX2 = e2x, ZY2 = e2y;
  NAGASA = 0;
  ITI = HOUKOU > 0 ? 1 : -1;
  PlaceLabel();
  AAA_s.clear();
}

}  // namespace kit
