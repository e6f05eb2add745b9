// The 16 colours of the runtime's palette; 15 is the background.
#pragma once

#include <array>
#include <cstdint>

namespace plat {

struct Rgb {
  uint8_t r, g, b;
};

inline constexpr int kBackground = 15;

inline constexpr std::array<Rgb, 16> kPalette = {{
    {0x00, 0x00, 0x00},  // 0 body text, grid, axes
    {0x50, 0x78, 0xC8},  // 1 every fifth grid line
    {0x00, 0x90, 0x00},  // 2
    {0x00, 0x00, 0xC0},  // 3 given data, mathematics
    {0xFF, 0xF0, 0xA0},  // 4 banner fill
    {0x90, 0x00, 0x00},  // 5 results, answers, typed digits
    {0xA0, 0x50, 0x00},  // 6
    {0x00, 0x6A, 0x3C},  // 7 headings, step markers
    {0x80, 0x80, 0x80},  // 8
    {0x80, 0x00, 0x80},  // 9 banner text, points, dotted arcs
    {0x10, 0x20, 0x60},  // 10 main-menu panel
    {0x40, 0xA8, 0x40},  // 11 second table-cell fill, dotted arcs
    {0xC8, 0xF0, 0xFF},  // 12 next-step banner fill
    {0xE0, 0x78, 0x00},  // 13 menu items, banner borders, error text, cell fill
    {0xFF, 0xFF, 0x00},  // 14
    {0xFF, 0xFF, 0xFF},  // 15 background, erases
}};

// WCAG relative luminance and contrast ratio.
double Luminance(Rgb c);
double Contrast(Rgb a, Rgb b);

}  // namespace plat
