/*
 * Follows one start of a program at a time through the observer's prompt callbacks, keeping
 * lasting counts per question type and per chapter. A main-menu answer records a pending chapter,
 * the next item line makes it current, and an item-line answer enters a type. Each next-step
 * prompt then counts a question and the draws taken since the last reset. Returning to the main
 * menu or an item line closes the type and notes whether the entry did nothing. Begin must come
 * before each start, because it clears the place but keeps every count.
 */
#include "tools/soak/tracker.h"

namespace soak {

// Only the place is cleared here; types, mismatches and the chapter counts keep adding up across
// starts and seeds.
void Tracker::Begin(plat::Runtime* rt, PageCheck* check) {
  rt_ = rt;
  check_ = check;
  where_ = Where::kStarting;
  promptItems_ = 0;
  chapter_ = pendingChapter_ = 0;
  current_ = {};
}

void Tracker::LeaveType() {
  if (current_.item == 0) return;
  TypeStats& t = types[current_];
  // An entry that read no key and reached no next-step prompt counts as empty;
  // TypeStats::NotOffered compares these with all entries.
  if (t.keys == keysAtEntry_ && t.questions == questionsAtEntry_) ++t.emptyEntries;
  current_ = {};
}

void Tracker::Asked(Prompt prompt, int n, const std::string& line) {
  // Draws are zeroed at every other prompt so the count read at the next next-step covers one
  // question only; the next-step case reads the count first and zeroes it afterwards.
  if (rt_ && prompt != Prompt::kNextStep) rt_->ResetDraws();
  switch (prompt) {
    case Prompt::kMainMenu:
      LeaveType();
      if (n != shape_.menuItems)
        mismatches.insert("main menu: the table has " + std::to_string(shape_.menuItems) + " items, the program " +
                          std::to_string(n));
      pendingChapter_ = chapter_ = 0;
      where_ = Where::kMainMenu;
      break;
    case Prompt::kItemLine: {
      LeaveType();
      // Only the first item line after a main-menu choice takes the chosen chapter; later item
      // lines of the same chapter keep chapter_.
      if (pendingChapter_ != 0) {
        chapter_ = pendingChapter_;
        pendingChapter_ = 0;
      }
      ++chapterLines[chapter_];
      const int want = shape_.ChapterItems(chapter_);
      if (n != want)
        mismatches.insert("chapter " + std::to_string(chapter_) + ": the table has " + std::to_string(want) +
                          " items, the program's item line " + std::to_string(n));
      itemLine_ = line;
      where_ = Where::kItemLine;
      break;
    }
    case Prompt::kNextStep:
      if (current_.item != 0) {
        TypeStats& t = types[current_];
        ++t.questions;
        const uint64_t draws = rt_ ? rt_->Draws() : 0;
        if (draws < t.fewestDraws) t.fewestDraws = draws;
        // mostDraws starts at 0, so without the first-question test a question of 0 draws would
        // leave mostDrawsAt empty.
        if (draws > t.mostDraws || t.questions == 1) {
          t.mostDraws = draws;
          t.mostDrawsAt = tag;
        }
        QuestionShown(current_, draws);
      }
      if (rt_) rt_->ResetDraws();
      where_ = Where::kNextStep;
      break;
  }
  promptItems_ = n;
  PromptChanged();
}

void Tracker::Answered(Prompt prompt, int item) {
  switch (prompt) {
    case Prompt::kMainMenu:
      where_ = Where::kStarting;
      // 0 and the end item are not chapters and start nothing.
      if (item != 0 && item != shape_.endItem) {
        pendingChapter_ = item;
        ++chapterEntries[item];
      }
      break;
    case Prompt::kItemLine:
      where_ = Where::kStarting;
      // On an item line of 5 items, items 1 to 4 enter a type; 0 and the last item, 5, do not.
      if (item >= 1 && item < promptItems_) {
        current_ = {chapter_, item};
        TypeStats& t = types[current_];
        if (t.label.empty()) t.label = ItemLabel(itemLine_, item);
        ++t.entries;
        keysAtEntry_ = t.keys;
        questionsAtEntry_ = t.questions;
        where_ = Where::kInType;
        // Zeroed on entry so the first question counts only its own draws, not those of the menus
        // before it.
        if (rt_) rt_->ResetDraws();
      }
      break;
    case Prompt::kNextStep:
      where_ = Where::kInType;
      break;
  }
}

void Tracker::Typeset(const std::string& text, float x, float y, int colour) {
  if (check_) check_->Typeset(text, x, y, colour);
}

void Tracker::KeyRead() {
  if (current_.item != 0) ++types[current_].keys;
  // A chapter that reads keys before any item line has one the tools cannot see.
  if (pendingChapter_ != 0 && shape_.ChapterItems(pendingChapter_) > 0)
    mismatches.insert("chapter " + std::to_string(pendingChapter_) +
                      " reads keys without an item line the observer is told of (AskItem)");
}

std::string Tracker::Place() const {
  if (current_.item != 0) {
    auto it = types.find(current_);
    const std::string label = it == types.end() ? "" : it->second.label;
    return "chapter " + std::to_string(current_.chapter) + " item " + std::to_string(current_.item) +
           (label.empty() ? "" : " " + label);
  }
  switch (where_) {
    case Where::kMainMenu:
      return "main menu";
    case Where::kItemLine:
      return "chapter " + std::to_string(chapter_) + " item line";
    default:
      return chapter_ ? "chapter " + std::to_string(chapter_) : "start";
  }
}

}  // namespace soak
