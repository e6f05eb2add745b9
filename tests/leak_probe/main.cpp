// Draws text through Cairo and the font libraries, frees all it made and ends; with --leak it
// also drops one image surface unfreed, which the leak checker must report.
#include <cairo.h>

#include <cstring>

__attribute__((noinline)) void LeakOneSurface() { cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 16, 16); }

int main(int argc, char** argv) {
  cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 64, 32);
  cairo_t* cr = cairo_create(page);
  cairo_select_font_face(cr, "IPAGothic", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 16);
  cairo_move_to(cr, 2, 20);
  cairo_show_text(cr, "数x");
  cairo_select_font_face(cr, "Liberation Serif", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_BOLD);
  cairo_show_text(cr, "y");
  const bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(cr);
  cairo_surface_destroy(page);
  if (argc > 1 && std::strcmp(argv[1], "--leak") == 0) LeakOneSurface();
  return ok ? 0 : 1;
}
