// The toolkit's frames on a bare lesson: the main menu, a chapter's item line and the
// worked-example loop, with entries that only note that they ran.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/lesson_rig.h"

namespace {

using testing_harness::IsErase;
using testing_harness::LessonTest;
using Prompt = kit::LessonObserver::Prompt;

// Counts the prompts the lesson shows.
struct PromptCount : kit::LessonObserver {
  int menus = 0, lines = 0, nextSteps = 0;
  void Asked(Prompt prompt, int, const std::string&) override {
    (prompt == Prompt::kMainMenu ? menus : prompt == Prompt::kItemLine ? lines : nextSteps)++;
  }
};

class Frames : public LessonTest {
 protected:
  Frames() {
    k.KAIX = 1056, k.KAIY = 648;
    k.observer = &count;
  }
  PromptCount count;
  std::string ran;
};

struct LineCase {
  const char* keys;
  const char* ran;  // the entries run, in order
  int lines;        // how often the item line was shown
  bool returned;
};

// Items ①a ②(none) ③c ④終了.
TEST(ItemLineFrame, RunsTheEntryOfEachNumberUntilTheLastItem) {
  const LineCase cases[] = {
      {"4 ENTER", "", 1, true},
      {"1 ENTER 3 ENTER 1 ENTER 4 ENTER", "aca", 4, true},
      // Outside the items, not whole, and an item without an entry: the line again.
      // The keys run out at the seventh showing.
      {"0 ENTER 5 ENTER - 1 ENTER 3 / 2 ENTER 2 ENTER 3 ENTER", "c", 7, false},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.keys);
    testing_harness::Rig rig(c.keys);
    kit::Lesson lesson(rig.rt);
    lesson.KAIX = 1056, lesson.KAIY = 648;
    PromptCount seen;
    lesson.observer = &seen;
    std::string got;
    const kit::ItemEntry entries[] = {[&] { got += 'a'; }, {}, [&] { got += 'c'; }};
    const bool returned =
        rig.Run([&] { lesson.RunItemLine("①a　②b　③c　④終了", kit::OnEntry::kNothing, entries); });
    EXPECT_EQ(got, c.ran);
    EXPECT_EQ(seen.lines, c.lines);
    EXPECT_EQ(returned, c.returned);
  }
}

// Notes the text colour when the item line is first shown.
struct ColourAtLine : kit::LessonObserver {
  const kit::Lesson* lesson = nullptr;
  float colour = -1;
  void Asked(Prompt prompt, int, const std::string&) override {
    if (prompt == Prompt::kItemLine && colour < 0) colour = lesson->CCC1;
  }
};

TEST(ItemLineFrame, ClearsTheWorkAreaOnEntryOnlyWhenAsked) {
  for (kit::OnEntry onEntry : {kit::OnEntry::kNothing, kit::OnEntry::kClearWorkArea}) {
    const bool clear = onEntry == kit::OnEntry::kClearWorkArea;
    SCOPED_TRACE(clear ? "clear" : "nothing");
    testing_harness::Rig rig("1 ENTER 1 ENTER 2 ENTER");
    kit::Lesson lesson(rig.rt);
    lesson.KAIX = 1056, lesson.KAIY = 648;
    lesson.CCC1 = 4;
    ColourAtLine seen;
    seen.lesson = &lesson;
    lesson.observer = &seen;
    const kit::ItemEntry entries[] = {[] {}};
    ASSERT_TRUE(rig.Run([&] { lesson.RunItemLine("①a　②終了", onEntry, entries); }));
    int clears = 0;
    for (auto& op : rig.AllOps()) clears += IsErase(op, 0, 54, 1440, 900);
    EXPECT_EQ(clears, clear ? 1 : 0);  // on entry only, not when the line shows again
    EXPECT_EQ(seen.colour, clear ? 7 : 4);
  }
}

TEST_F(Frames, MainMenuErasesThePageBeforeEveryItemAndEndsAtTheLast) {
  const kit::MenuItem items[] = {{120, 13, "1　a"}, {180, 15, "2　"}, {240, 13, "3　終了"}};
  // Item 2 has no chapter: the page is erased and the menu shows again.
  rig.keys.Add("2 ENTER 9 ENTER 1 ENTER 3 ENTER");
  const std::vector<kit::ItemEntry> chapters = {[this] {
                                                  ran += 'a';
                                                  EXPECT_TRUE(IsErase(rig.AllOps().back(), 0, 0, 1760, 1800));
                                                },
                                                {}};
  ASSERT_TRUE(rig.Run([&] { k.RunMainMenu(items, chapters); }));
  EXPECT_EQ(ran, "a");
  EXPECT_EQ(count.menus, 4);
  int pageErases = 0;
  for (auto& op : rig.AllOps()) pageErases += IsErase(op, 0, 0, 1760, 1800);
  EXPECT_EQ(pageErases, 4 + 2);  // one in every menu, one before items 2 and 1
}

TEST_F(Frames, WorkedExamplesRepeatUntilTheNextStepAnswerIsOne) {
  // AINP left at 1 by whatever ran before: the type still shows its first question.
  k.AINP = 1;
  rig.keys.Add("2 ENTER 1 / 2 ENTER 1 ENTER");
  int questions = 0;
  ASSERT_TRUE(rig.Run([&] {
    k.RunWorkedExamples([&] {
      ++questions;
      EXPECT_EQ(count.nextSteps, questions - 1);  // the banner comes after the question
    });
  }));
  EXPECT_EQ(questions, 3);
  EXPECT_EQ(count.nextSteps, 3);
}

}  // namespace
