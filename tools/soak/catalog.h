// The question types of a program as the soak, sweep and latency tools see them: each a chapter
// and an item of the program's menu shape.
#pragma once

#include <string>
#include <vector>

#include "tools/common/programs.h"

namespace soak {

// A question type: the main-menu item of its chapter and its number on the item line.
struct TypeId {
  int chapter = 0;
  int item = 0;
  auto operator<=>(const TypeId&) const = default;
};

// Every question type of a program, in menu order.
std::vector<TypeId> Types(const tools::ProgramShape& shape);
// The text of item `item` on an item line ("①単多判別　②項…" and 1 give "単多判別"); "" when absent.
std::string ItemLabel(const std::string& itemLine, int item);

}  // namespace soak
