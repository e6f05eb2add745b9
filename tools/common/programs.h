// The drill programs as the tools see them (replay, soak, sweep, window probe, latency bench):
// each by name, how to start one headless with an observer (or none), and the shape of its
// menus. A program is added here once. The shape is the table the soak and sweep walk; when a
// chapter gains or loses items, its count changes here (the tools report a count that no
// longer matches what the program shows).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "toolkit/lesson.h"

namespace tools {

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

// Every program once (vantile is quenby under another name).
const std::vector<ProgramShape>& Programs();
// The program of that name (vantile gives quenby under its own name); null when none.
const ProgramShape* FindProgram(const std::string& name);

}  // namespace tools
