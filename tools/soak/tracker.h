// Follows a running program through its menus by the lesson's observer: which prompt reads
// keys, which question type runs, how many questions each type shows and how many random
// draws each question takes; checks the menu counts against the program's shape.
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "tools/soak/catalog.h"
#include "tools/soak/checks.h"
#include "tools/soak/keys.h"

namespace soak {

struct TypeStats {
  std::string label;         // its text on the item line
  uint64_t entries = 0;      // times chosen
  uint64_t emptyEntries = 0; // entries that returned at once, reading no key
  uint64_t questions = 0;    // next-step prompts shown
  uint64_t keys = 0;         // keys read inside it
  uint64_t fewestDraws = std::numeric_limits<uint64_t>::max(), mostDraws = 0;  // per question
  std::string mostDrawsAt;   // where the question with the most draws was
  double slowestKeyUs = 0;
  // Not offered (not built yet): chosen, but every time it returned at once.
  bool NotOffered() const { return entries > 0 && emptyEntries == entries; }
};

class Tracker : public kit::LessonObserver {
 public:
  explicit Tracker(const tools::ProgramShape& shape) : shape_(shape) {}

  // A new start of the program on rt, checked by check (either may be null).
  void Begin(plat::Runtime* rt, PageCheck* check);

  void Asked(Prompt prompt, int n, const std::string& line) override;
  void Answered(Prompt prompt, int item) override;
  void Typeset(const std::string& text, float x, float y, int colour) override;

  // The key source tells of each key it gives.
  void KeyRead();

  Where where() const { return where_; }
  int PromptItems() const { return promptItems_; }
  TypeId Current() const { return current_; }  // {0, 0} outside a question type
  int Chapter() const { return chapter_; }
  // "chapter 3 item 2 (縦加法)" or "main menu" and the like.
  std::string Place() const;
  // Said to reports of draws per question (the seed and such).
  std::string tag;

  const tools::ProgramShape& shape() const { return shape_; }
  std::map<TypeId, TypeStats> types;
  std::set<std::string> mismatches;  // the shape and the program disagree
  std::map<int, uint64_t> chapterEntries, chapterLines;  // main-menu choices of a chapter; its item lines shown

 protected:
  // A question of the current type has reached its next-step prompt after `draws` draws.
  virtual void QuestionShown(const TypeId& /*type*/, uint64_t /*draws*/) {}
  // The program moved to another prompt.
  virtual void PromptChanged() {}

 private:
  void LeaveType();
  const tools::ProgramShape& shape_;
  plat::Runtime* rt_ = nullptr;
  PageCheck* check_ = nullptr;
  Where where_ = Where::kStarting;
  int promptItems_ = 0;
  int chapter_ = 0;         // main-menu item of the chapter being run
  int pendingChapter_ = 0;  // chosen on the main menu, no item line seen yet
  TypeId current_;
  uint64_t keysAtEntry_ = 0, questionsAtEntry_ = 0;
  std::string itemLine_;
};

}  // namespace soak
