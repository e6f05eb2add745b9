// Rasterises drawing calls onto a persistent 1440 x 720 page with Cairo; small discs are
// stamped from coverage masks Cairo fills once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/draw_op.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace plat {

inline constexpr float kPageWidth = 1440;
inline constexpr float kPageHeight = 720;

class Canvas : public DrawSink {
 public:
  // scale: device pixels per page unit.
  explicit Canvas(double scale = 1.0);
  ~Canvas() override;
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  void Draw(const DrawOp& op) override;
  bool WritePng(const std::string& path);

  int PixelWidth() const { return pw_; }
  int PixelHeight() const { return ph_; }
  const unsigned char* Pixels();  // ARGB32, stride Stride()
  int Stride() const;
  // Device-pixel rectangle touched since the last call (empty when nothing changed).
  bool TakeDirty(int& x, int& y, int& w, int& h);

 private:
  struct DiscStamps;
  void DrawText(const DrawOp& op);
  void DrawDisc(const DrawOp& op);
  bool StampDisc(double x, double y, double r, int colour);
  // Pixels written directly (not through cairo) must be announced before cairo draws again.
  void BeginDirect();
  void EndDirect();
  void MarkDirty(double x1, double y1, double x2, double y2);
  double scale_;
  int pw_, ph_;
  int fullW_, fullH_;  // device pixels wholly inside the page
  cairo_surface_t* surface_;
  cairo_t* cr_;
  bool direct_ = false;
  std::vector<std::unique_ptr<DiscStamps>> stamps_;
  double dx1_ = 1e9, dy1_ = 1e9, dx2_ = -1e9, dy2_ = -1e9;
};

// Font family that stands in for a face name the programs use.
std::string FontFamilyFor(const std::string& face);

}  // namespace plat
