#include "platform/canvas.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/basic.h"
#include "platform/palette.h"

namespace plat {

namespace {

// Where the ink sits inside a character cell, per face: the horizontal scale applied to
// the magnification across, and the baseline as a fraction of the cell height. These put
// the Gothic digits and the italic serif letters of a formula line on one visual baseline.
struct GlyphPlacement {
  const char* family;
  double hscale;
  double baseline;
};

constexpr GlyphPlacement kGothic = {"IPAGothic", 1.0, 7.0 / 8.0};
constexpr GlyphPlacement kSerif = {"Liberation Serif", 0.6, 8.0 / 7.0};

const GlyphPlacement& PlacementFor(const std::string& face) {
  if (face == "Times New Roman") return kSerif;
  return kGothic;  // "ｺﾞｼｯｸ", "ゴシック" and any other face
}

void SetColour(cairo_t* cr, int c) {
  const Rgb& rgb = kPalette[static_cast<size_t>(std::clamp(c, 0, 15))];
  cairo_set_source_rgb(cr, rgb.r / 255.0, rgb.g / 255.0, rgb.b / 255.0);
}

uint32_t PixelOf(int c) {
  const Rgb& rgb = kPalette[static_cast<size_t>(std::clamp(c, 0, 15))];
  return 0xff000000u | static_cast<uint32_t>(rgb.r) << 16 | static_cast<uint32_t>(rgb.g) << 8 | rgb.b;
}

// src * a + dst * (255 - a) per byte, rounded as cairo's own span filler does, so that a
// stamped disc leaves the very pixels a cairo fill with the same coverage would.
uint32_t Mul8x2(uint32_t v, uint32_t a) {
  const uint32_t t = (v & 0xff00ff) * a + 0x7f007f;
  return ((t + ((t >> 8) & 0xff00ff)) >> 8) & 0xff00ff;
}
uint32_t Add8x2(uint32_t a, uint32_t b) {
  uint32_t t = a + b;
  t |= 0x1000100 - ((t >> 8) & 0xff00ff);
  return t & 0xff00ff;
}
uint32_t Lerp(uint32_t src, uint32_t a, uint32_t dst) {
  const uint32_t na = 255 - a;
  return Add8x2(Mul8x2(src, a), Mul8x2(dst, na)) | Add8x2(Mul8x2(src >> 8, a), Mul8x2(dst >> 8, na)) << 8;
}

// Discs up to this radius (device pixels) are stamped from cached coverage masks.
constexpr double kStampRadius = 4.0;
// Sub-pixel positions per pixel the masks are made for (a centre moves by at most half a step).
constexpr int kSubSteps = 16;
// Distinct radii kept; discs of further radii are filled by cairo.
constexpr size_t kStampRadii = 8;

bool OffPage(double x1, double y1, double x2, double y2) {
  return std::max(x1, x2) < 0 || std::min(x1, x2) > kPageWidth || std::max(y1, y2) < 0 ||
         std::min(y1, y2) > kPageHeight;
}

// A device-pixel edge held to 0 .. limit while still a double: a far (or infinite) edge does
// not fit an int. A NaN edge stands for ifNaN.
int PixelEdge(double v, int limit, int ifNaN) {
  if (std::isnan(v)) return ifNaN;
  return static_cast<int>(std::clamp(v, 0.0, static_cast<double>(limit)));
}

}  // namespace

// Coverage masks of one disc radius at every sub-pixel offset, each filled by cairo itself on
// first use. Mask pixel (i, j) lies at (i - reach, j - reach) from the pixel holding the centre.
struct Canvas::DiscStamps {
  explicit DiscStamps(double r)
      : radius(r),
        reach(static_cast<int>(std::ceil(r)) + 1),
        size(2 * reach + 1),
        masks(static_cast<size_t>(kSubSteps * kSubSteps * size * size)),
        made(kSubSteps * kSubSteps, false),
        a8(cairo_image_surface_create(CAIRO_FORMAT_A8, size, size)),
        cr(cairo_create(a8)) {}
  ~DiscStamps() {
    cairo_destroy(cr);
    cairo_surface_destroy(a8);
  }
  DiscStamps(const DiscStamps&) = delete;
  DiscStamps& operator=(const DiscStamps&) = delete;

  const uint8_t* Mask(int qx, int qy) {
    const size_t k = static_cast<size_t>(qy * kSubSteps + qx);
    uint8_t* m = &masks[k * static_cast<size_t>(size * size)];
    if (made[k]) return m;
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_arc(cr, reach + static_cast<double>(qx) / kSubSteps, reach + static_cast<double>(qy) / kSubSteps, radius, 0,
              2 * M_PI);
    cairo_fill(cr);
    cairo_surface_flush(a8);
    const unsigned char* data = cairo_image_surface_get_data(a8);
    const ptrdiff_t stride = cairo_image_surface_get_stride(a8);
    for (int j = 0; j < size; ++j) std::memcpy(m + j * size, data + j * stride, static_cast<size_t>(size));
    made[k] = true;
    return m;
  }

  double radius;  // device pixels
  int reach, size;
  std::vector<uint8_t> masks;  // kSubSteps x kSubSteps masks of size x size
  std::vector<bool> made;
  cairo_surface_t* a8;  // where a mask is filled
  cairo_t* cr;
};

std::string FontFamilyFor(const std::string& face) { return PlacementFor(face).family; }

Canvas::Canvas(double scale) : scale_(scale) {
  pw_ = static_cast<int>(std::lround(kPageWidth * scale));
  ph_ = static_cast<int>(std::lround(kPageHeight * scale));
  fullW_ = std::min(pw_, static_cast<int>(std::floor(kPageWidth * scale + 1e-9)));
  fullH_ = std::min(ph_, static_cast<int>(std::floor(kPageHeight * scale + 1e-9)));
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, pw_, ph_);
  cr_ = cairo_create(surface_);
  cairo_scale(cr_, scale, scale);
  cairo_rectangle(cr_, 0, 0, kPageWidth, kPageHeight);
  cairo_clip(cr_);
  cairo_font_options_t* fo = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_SLIGHT);
  cairo_set_font_options(cr_, fo);
  cairo_font_options_destroy(fo);
  SetColour(cr_, kBackground);
  cairo_paint(cr_);
  MarkDirty(0, 0, kPageWidth, kPageHeight);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void Canvas::MarkDirty(double x1, double y1, double x2, double y2) {
  dx1_ = std::min(dx1_, std::min(x1, x2));
  dy1_ = std::min(dy1_, std::min(y1, y2));
  dx2_ = std::max(dx2_, std::max(x1, x2));
  dy2_ = std::max(dy2_, std::max(y1, y2));
}

bool Canvas::TakeDirty(int& x, int& y, int& w, int& h) {
  if (dx2_ < dx1_) return false;
  const int px1 = PixelEdge(std::floor(dx1_ * scale_) - 2, pw_, 0);
  const int py1 = PixelEdge(std::floor(dy1_ * scale_) - 2, ph_, 0);
  const int px2 = PixelEdge(std::ceil(dx2_ * scale_) + 2, pw_, pw_);
  const int py2 = PixelEdge(std::ceil(dy2_ * scale_) + 2, ph_, ph_);
  dx1_ = dy1_ = 1e9;
  dx2_ = dy2_ = -1e9;
  if (px2 <= px1 || py2 <= py1) return false;
  x = px1, y = py1, w = px2 - px1, h = py2 - py1;
  return true;
}

void Canvas::BeginDirect() {
  if (direct_) return;
  cairo_surface_flush(surface_);
  direct_ = true;
}

void Canvas::EndDirect() {
  if (!direct_) return;
  cairo_surface_mark_dirty(surface_);
  direct_ = false;
}

const unsigned char* Canvas::Pixels() {
  EndDirect();
  cairo_surface_flush(surface_);
  return cairo_image_surface_get_data(surface_);
}

int Canvas::Stride() const { return cairo_image_surface_get_stride(surface_); }

bool Canvas::WritePng(const std::string& path) {
  EndDirect();
  cairo_surface_flush(surface_);
  return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

void Canvas::DrawText(const DrawOp& op) {
  const FontState& f = op.font;
  double cellH = f.size * op.my;
  double width = 0;
  for (auto& ch : Chars(op.text)) width += IsDoubleByte(ch) ? f.size * op.mx : f.size * op.mx / 2;
  double top = op.y1 - cellH, bottom = op.y1 + 2 * cellH;
  if (width <= 0 || OffPage(op.x1 - cellH, top, op.x1 + width + cellH, bottom)) return;

  const GlyphPlacement& gp = PlacementFor(f.face);
  cairo_save(cr_);
  cairo_select_font_face(cr_, gp.family, f.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                         f.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_translate(cr_, op.x1, op.y1);
  cairo_scale(cr_, gp.hscale * op.mx, op.my);
  cairo_set_font_size(cr_, f.size);
  cairo_move_to(cr_, 0, gp.baseline * f.size);
  SetColour(cr_, op.colour);
  cairo_show_text(cr_, op.text.c_str());
  cairo_restore(cr_);
  MarkDirty(op.x1 - cellH, top, op.x1 + width + cellH, bottom);
}

// Stamps a disc of device radius r centred at page point (x, y) when it is small enough and
// wholly inside the page; false leaves it to cairo.
bool Canvas::StampDisc(double x, double y, double r, int colour) {
  const double px = x * scale_, py = y * scale_;
  if (!(r <= kStampRadius) || !std::isfinite(px) || !std::isfinite(py)) return false;
  DiscStamps* stamps = nullptr;
  for (auto& s : stamps_)
    if (s->radius == r) stamps = s.get();
  if (!stamps) {
    if (stamps_.size() >= kStampRadii) return false;
    stamps = stamps_.emplace_back(std::make_unique<DiscStamps>(r)).get();
  }
  const double fx = std::floor(px), fy = std::floor(py);
  int qx = static_cast<int>(std::lround((px - fx) * kSubSteps));
  int qy = static_cast<int>(std::lround((py - fy) * kSubSteps));
  int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  if (qx == kSubSteps) qx = 0, ++ix;
  if (qy == kSubSteps) qy = 0, ++iy;
  const int x0 = ix - stamps->reach, y0 = iy - stamps->reach, n = stamps->size;
  if (x0 < 0 || y0 < 0 || x0 + n > fullW_ || y0 + n > fullH_) return false;

  const uint8_t* mask = stamps->Mask(qx, qy);
  BeginDirect();
  unsigned char* data = cairo_image_surface_get_data(surface_);
  const ptrdiff_t stride = cairo_image_surface_get_stride(surface_);
  const uint32_t src = PixelOf(colour);
  for (int j = 0; j < n; ++j) {
    auto* row = reinterpret_cast<uint32_t*>(data + (y0 + j) * stride) + x0;
    for (int i = 0; i < n; ++i) {
      const uint32_t a = mask[j * n + i];
      if (a == 255)
        row[i] = src;
      else if (a != 0)
        row[i] = Lerp(src, a, row[i]);
    }
  }
  return true;
}

void Canvas::DrawDisc(const DrawOp& op) {
  if (OffPage(op.x1 - op.r, op.y1 - op.r, op.x1 + op.r, op.y1 + op.r)) return;
  // At least about one device pixel across, so the smallest dots stay visible.
  double r = std::max<double>(op.r, 0.8 / scale_);
  // Shapes in the background colour erase what the same shape drew before: see Draw.
  if (op.colour == kBackground) r += 1.0 / scale_;
  if (!StampDisc(op.x1, op.y1, r * scale_, op.colour)) {
    EndDirect();
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, op.x1, op.y1, r, 0, 2 * M_PI);
    SetColour(cr_, op.colour);
    cairo_fill(cr_);
  }
  MarkDirty(op.x1 - r - 1, op.y1 - r - 1, op.x1 + r + 1, op.y1 + r + 1);
}

void Canvas::Draw(const DrawOp& op) {
  if (op.kind == DrawOp::kDisc) {
    DrawDisc(op);
    return;
  }
  EndDirect();
  double hw = op.width / 2 + 1;
  // Shapes in the background colour erase what the same shape drew before. Anti-aliased edges
  // would leave a faint rim of the old ink, so erasing shapes reach one device pixel further.
  const double bleed = 1.0 / scale_;
  switch (op.kind) {
    case DrawOp::kText:
      DrawText(op);
      break;
    case DrawOp::kLine:
      if (OffPage(op.x1 - hw, op.y1 - hw, op.x2 + hw, op.y2 + hw)) return;
      cairo_set_line_width(cr_, op.colour == kBackground ? op.width + 2 * bleed : op.width);
      cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
      SetColour(cr_, op.colour);
      cairo_move_to(cr_, op.x1, op.y1);
      cairo_line_to(cr_, op.x2, op.y2);
      cairo_stroke(cr_);
      MarkDirty(op.x1 - hw, op.y1 - hw, op.x2 + hw, op.y2 + hw);
      MarkDirty(op.x1 + hw, op.y1 + hw, op.x2 - hw, op.y2 - hw);
      break;
    case DrawOp::kBox: {
      double x = std::min(op.x1, op.x2), y = std::min(op.y1, op.y2);
      double w = std::fabs(op.x2 - op.x1), h = std::fabs(op.y2 - op.y1);
      if (OffPage(x - hw, y - hw, x + w + hw, y + h + hw)) return;
      if (op.colour == kBackground && op.fill == kBackground) {  // an erase: cover the border's reach
        double grow = op.width / 2 + bleed;
        cairo_rectangle(cr_, x - grow, y - grow, w + 2 * grow, h + 2 * grow);
        SetColour(cr_, kBackground);
        cairo_fill(cr_);
        MarkDirty(x - hw - bleed, y - hw - bleed, x + w + hw + bleed, y + h + hw + bleed);
        return;
      }
      if (op.fill) {
        cairo_rectangle(cr_, x, y, w, h);
        SetColour(cr_, *op.fill);
        cairo_fill(cr_);
      }
      cairo_set_line_width(cr_, op.width);
      cairo_set_line_join(cr_, CAIRO_LINE_JOIN_MITER);
      cairo_rectangle(cr_, x, y, w, h);
      SetColour(cr_, op.colour);
      cairo_stroke(cr_);
      MarkDirty(x - hw, y - hw, x + w + hw, y + h + hw);
      break;
    }
    case DrawOp::kDisc:  // drawn by DrawDisc
      break;
    case DrawOp::kPoly: {
      if (op.pts.empty()) return;
      double x1 = 1e9, y1 = 1e9, x2 = -1e9, y2 = -1e9;
      for (auto& p : op.pts) {
        x1 = std::min<double>(x1, p.first), y1 = std::min<double>(y1, p.second);
        x2 = std::max<double>(x2, p.first), y2 = std::max<double>(y2, p.second);
      }
      if (OffPage(x1 - hw, y1 - hw, x2 + hw, y2 + hw)) return;
      cairo_move_to(cr_, op.pts[0].first, op.pts[0].second);
      for (size_t i = 1; i < op.pts.size(); ++i) cairo_line_to(cr_, op.pts[i].first, op.pts[i].second);
      if (op.fill) {
        cairo_close_path(cr_);
        SetColour(cr_, *op.fill);
        cairo_fill_preserve(cr_);
      }
      cairo_set_line_width(cr_, op.width);
      cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
      cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
      SetColour(cr_, op.colour);
      cairo_stroke(cr_);
      MarkDirty(x1 - hw, y1 - hw, x2 + hw, y2 + hw);
      break;
    }
    case DrawOp::kCls:
      SetColour(cr_, kBackground);
      cairo_paint(cr_);
      MarkDirty(0, 0, kPageWidth, kPageHeight);
      break;
  }
}

}  // namespace plat
