/*
 * Turns a program's menu shape into its list of question types, and pulls one item's text out of
 * an item line.
 */
#include "tools/soak/catalog.h"

#include "platform/basic.h"

namespace soak {

std::vector<TypeId> Types(const tools::ProgramShape& shape) {
  std::vector<TypeId> out;
  for (int c = 1; c <= static_cast<int>(shape.chapterItems.size()); ++c)
    for (int k = 1; k < shape.ChapterItems(c); ++k) out.push_back({c, k});
  return out;
}

std::string ItemLabel(const std::string& itemLine, int item) {
  // Circled numbers ① to ⑳ are U+2460 to U+2473.
  auto circled = [](const std::string& ch) -> int {
    // In UTF-8 these code points are the bytes E2 91 A0 to E2 91 B3.
    if (ch.size() != 3 || static_cast<unsigned char>(ch[0]) != 0xE2 || static_cast<unsigned char>(ch[1]) != 0x91)
      return 0;
    const int low = static_cast<unsigned char>(ch[2]);
    return low >= 0xA0 && low <= 0xB3 ? low - 0xA0 + 1 : 0;
  };
  std::string label;
  bool inside = false;
  for (const std::string& ch : plat::Chars(itemLine)) {
    if (int n = circled(ch)) {
      if (inside) break;
      inside = n == item;
      continue;
    }
    if (inside) label += ch;
  }
  while (label.size() >= 3 && label.compare(label.size() - 3, 3, "　") == 0) label.resize(label.size() - 3);
  while (!label.empty() && label.back() == ' ') label.pop_back();
  return label;
}

}  // namespace soak
