// The drill programs as the soak, sweep and latency tools see them: how to start one with an
// observer, and the shape of its menus. The shape is the one table the tools walk; when a
// chapter gains or loses items, its count changes here (the tools report a count that no
// longer matches what the program shows).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "toolkit/lesson.h"

namespace soak {

using Start = std::function<void(plat::Runtime&, kit::LessonObserver*)>;

struct ProgramShape {
  std::string name;
  int menuItems = 0;  // items on the main menu
  int endItem = 0;    // the main-menu item that ends the program
  // For main-menu items 1, 2, ...: the number of items on that chapter's item line, the last of
  // which leaves the chapter; 0 for an item that opens no chapter.
  std::vector<int> chapterItems;
  Start start;

  // Items of the chapter behind main-menu item c (0 when it opens none).
  int ChapterItems(int c) const {
    return c >= 1 && c <= static_cast<int>(chapterItems.size()) ? chapterItems[static_cast<size_t>(c - 1)] : 0;
  }
};

// A question type: the main-menu item of its chapter and its number on the item line.
struct TypeId {
  int chapter = 0;
  int item = 0;
  auto operator<=>(const TypeId&) const = default;
};

// Every program once (vantile is quenby under another name).
const std::vector<ProgramShape>& Programs();
// The program of that name (vantile gives quenby's shape under its own name); null when none.
const ProgramShape* FindProgram(const std::string& name);
// Every question type of a program, in menu order.
std::vector<TypeId> Types(const ProgramShape& shape);
// The text of item `item` on an item line ("①単多判別　②項…" and 1 give "単多判別"); "" when absent.
std::string ItemLabel(const std::string& itemLine, int item);

}  // namespace soak
