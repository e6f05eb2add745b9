// What every program's frame shares: the start-up of window, font, pen and generator, the main
// menu, a chapter's item line and a question type's worked-example loop.
#include "toolkit/lesson.h"

namespace kit {

using namespace plat;

void Lesson::StartUp(const std::string& title) {
  rt.SetMapMode(1);
  rt.MaximizeWindow();
  rt.SetFontName("ｺﾞｼｯｸ");
  rt.SetFontSize(16);
  rt.SetDrawWidth(3);
  // Hours + minutes + seconds of one reading of the clock seed the generator, once for the run.
  const std::string now = rt.Time();
  // A clock reading of "12:34:56" gives 12 + 34 + 56 = 102 as the seed.
  A = 0;
  for (int field : {1, 4, 7}) A += Val(Mid(now, field, 2));
  rt.Randomize(static_cast<int64_t>(A));
  CCC1 = 4;
  // KAIX and KAIY place the main menu's number prompt, so MainMenuPass relies on StartUp having
  // run first.
  KAIX = 1056, KAIY = 648;
  TITLE_s = title;
}

int Lesson::ItemNumber(float v, int n) {
  // Only a whole number from 1 to n is an item, and anything else gives 0, which the callers treat
  // as asking again: with n = 6, 3 gives 3, while 2.5, 0 and 7 give 0.
  if (v != Int(v) || v < 1 || v > static_cast<float>(n)) return 0;
  return static_cast<int>(v);
}

int Lesson::MainMenuPass(std::span<const MenuItem> items) {
  ClearWorkArea();
  Erase(0, 0, 1760, 1800);
  FilledBox(22, 10, 22 + 1320, 10 + 600, 15, 10);
  CCC1 = 15;
  X = 264, Y = 30;
  AA_s = "＜" + TITLE_s + "　メニュー＞";
  DrawFormula();
  for (const MenuItem& item : items) {
    CCC1 = static_cast<float>(item.colour);
    X = 44, Y = item.y;
    AA_s = item.text;
    DrawFormula();
  }
  CCC1 = 0;
  X = KAIX - 240, Y = KAIY;
  AA_s = "番号を入力して下さい。";
  DrawPlainText();
  const int n = static_cast<int>(items.size());
  // The observer hears of the prompt before the number is read, and of the item after it, 0
  // included.
  if (observer) observer->Asked(LessonObserver::Prompt::kMainMenu, n, {});
  AskNumber();
  ClearNumberPrompt();
  const int item = ItemNumber(AINP, n);
  if (observer) observer->Answered(LessonObserver::Prompt::kMainMenu, item);
  return item;
}

int Lesson::AskItem(const std::string& itemLine, int n) {
  if (observer) observer->Asked(LessonObserver::Prompt::kItemLine, n, itemLine);
  AA_s = itemLine;
  AskChoice();
  SENTAKU = AINP;
  // The raw answer stays in SENTAKU, and AINP is overwritten with 10 before the band is cleared.
  AINP = 10;
  ClearChoiceBand();
  const int item = ItemNumber(SENTAKU, n);
  if (observer) observer->Answered(LessonObserver::Prompt::kItemLine, item);
  return item;
}

void Lesson::RunMainMenu(std::span<const MenuItem> items, std::span<const ItemEntry> chapters) {
  const int last = static_cast<int>(items.size());
  for (;;) {
    const int item = MainMenuPass(items);
    // The last menu item ends the menu and 0 asks again. Item k opens chapters[k - 1], and an
    // entry that tests false opens nothing.
    if (item == last) return;
    if (item == 0) continue;
    Erase(0, 0, 1760, 1800);
    if (const ItemEntry& chapter = chapters[static_cast<size_t>(item - 1)]) chapter();
  }
}

void Lesson::RunItemLine(const std::string& line, OnEntry onEntry, std::span<const ItemEntry> entries) {
  if (onEntry == OnEntry::kClearWorkArea) {
    ClearWorkArea();
    CCC1 = 7;
  }
  // The item after the last entry leaves the line: with three entries, items 1 to 3 run an entry
  // and 4 returns.
  const int last = static_cast<int>(entries.size()) + 1;
  for (;;) {
    const int item = AskItem(line, last);
    if (item == 0) continue;
    if (item == last) return;
    if (const ItemEntry& entry = entries[static_cast<size_t>(item - 1)]) entry();
  }
}

void Lesson::RunWorkedExamples(const std::function<void()>& question) {
  // AINP starts at 3 so that the first question always runs; an answer of 1 from AskNextStep ends
  // the loop.
  AINP = 3;
  while (AINP != 1) {
    question();
    AskNextStep();
  }
}

}  // namespace kit
