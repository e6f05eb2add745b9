#include "platform/canvas.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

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

bool OffPage(double x1, double y1, double x2, double y2) {
  return std::max(x1, x2) < 0 || std::min(x1, x2) > kPageWidth || std::max(y1, y2) < 0 ||
         std::min(y1, y2) > kPageHeight;
}

}  // namespace

std::string FontFamilyFor(const std::string& face) { return PlacementFor(face).family; }

Canvas::Canvas(double scale) : scale_(scale) {
  pw_ = static_cast<int>(std::lround(kPageWidth * scale));
  ph_ = static_cast<int>(std::lround(kPageHeight * scale));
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
  int px1 = std::clamp(static_cast<int>(std::floor(dx1_ * scale_)) - 2, 0, pw_);
  int py1 = std::clamp(static_cast<int>(std::floor(dy1_ * scale_)) - 2, 0, ph_);
  int px2 = std::clamp(static_cast<int>(std::ceil(dx2_ * scale_)) + 2, 0, pw_);
  int py2 = std::clamp(static_cast<int>(std::ceil(dy2_ * scale_)) + 2, 0, ph_);
  dx1_ = dy1_ = 1e9;
  dx2_ = dy2_ = -1e9;
  if (px2 <= px1 || py2 <= py1) return false;
  x = px1, y = py1, w = px2 - px1, h = py2 - py1;
  return true;
}

const unsigned char* Canvas::Pixels() {
  cairo_surface_flush(surface_);
  return cairo_image_surface_get_data(surface_);
}

int Canvas::Stride() const { return cairo_image_surface_get_stride(surface_); }

bool Canvas::WritePng(const std::string& path) {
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

void Canvas::Draw(const DrawOp& op) {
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
    case DrawOp::kDisc: {
      if (OffPage(op.x1 - op.r, op.y1 - op.r, op.x1 + op.r, op.y1 + op.r)) return;
      // At least about one device pixel across, so the smallest dots stay visible.
      double r = std::max<double>(op.r, 0.8 / scale_);
      if (op.colour == kBackground) r += bleed;
      cairo_new_sub_path(cr_);
      cairo_arc(cr_, op.x1, op.y1, r, 0, 2 * M_PI);
      SetColour(cr_, op.colour);
      cairo_fill(cr_);
      MarkDirty(op.x1 - r - 1, op.y1 - r - 1, op.x1 + r + 1, op.y1 + r + 1);
      break;
    }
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
