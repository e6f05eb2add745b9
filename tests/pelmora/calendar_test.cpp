// Chapter 2, the calendar pages: the month table cell by cell with its texts, what each page
// marks on it, and the same month whatever ran before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/pelmora/explanation_pages.h"
#include "tests/pelmora/pelmora_rig.h"

namespace {

using namespace pelmora_test;

// The month as the pupil reads it: the weekday row, then five weeks starting on 日 with day 1
// under 木.
const std::vector<std::vector<std::string>> kMonth = {
    {"日", "月", "火", "水", "木", "金", "土"},
    {"", "", "", "", "1", "2", "3"},
    {"4", "5", "6", "7", "8", "9", "10"},
    {"11", "12", "13", "14", "15", "16", "17"},
    {"18", "19", "20", "21", "22", "23", "24"},
    {"25", "26", "27", "28", "29", "30", "31"},
};

// Each cell 70 by 50 from the table's corner, border and fill 13, text in ink 0, pen width 5.
std::vector<std::string> Table(float top) {
  Expected e(5);
  for (size_t row = 0; row < kMonth.size(); ++row)
    for (size_t col = 0; col < 7; ++col)
      e.Cell(722 + 70 * static_cast<float>(col), top + 50 * static_cast<float>(row), kMonth[row][col], 13, 13);
  return e.Take();
}

const PageCase& Page(int item) { return Pages()[static_cast<size_t>(item) - 1]; }

struct CalendarCase {
  int item;
  float top;
  // What the page draws over the table, call for call, right after it.
  std::vector<std::string> (*marks)();
};

void PrintTo(const CalendarCase& c, std::ostream* os) { *os << "page " << c.item; }

// A box outline in colour `colour` from the table's corner plus (dx, dy).
std::vector<std::string> Outline(float top, float dx, float dy, float w, float h, int colour) {
  DrawOp op;
  op.kind = DrawOp::kBox;
  op.x1 = 722 + dx, op.y1 = top + dy, op.x2 = 722 + dx + w, op.y2 = top + dy + h;
  op.colour = colour, op.width = 5;
  plat::Recorder::Entry e{false, {}, op};
  return {plat::Recorder::Json(e)};
}

const std::vector<CalendarCase>& Cases() {
  static const std::vector<CalendarCase> cases = {
      // 3, 10 and 17 framed in colour 7.
      {5, 50, [] { return Outline(50, 420, 50, 70, 150, 7); }},
      // 8, 14 and 20 redrawn with a colour-3 border and a colour-11 fill.
      {6, 50,
       [] {
         Expected e(5);
         e.Cell(1002, 150, "8", 3, 11).Cell(932, 200, "14", 3, 11).Cell(862, 250, "20", 3, 11);
         return e.Take();
       }},
      // 1, 2, 8 and 9 framed in colour 5, its left side 5 inside the 木 column; rows at y 70 to 370,
      // the frame at 120 to 220.
      {7, 70, [] { return Outline(70, 285, 50, 135, 100, 5); }},
  };
  return cases;
}

class CalendarPage : public testing::TestWithParam<CalendarCase> {};

// The table, then its marks, both before the page's first line and right after its erase.
TEST_P(CalendarPage, TableThenMarksThenText) {
  const CalendarCase& c = GetParam();
  const PageCase& page = Page(c.item);
  PelmoraRun run(PageKeys(page, 0));
  auto calls = Calls(run.rig);

  std::vector<std::string> table = Table(c.top);
  size_t at = ExpectDrawn(calls, table, 4, "calendar table");
  ASSERT_NE(at, kNotFound);
  ASSERT_GE(at, 1u);
  EXPECT_TRUE(IsBox(calls[at - 1].op, 0, 0, page.eraseWidth, 1800)) << calls[at - 1].json;
  const std::vector<std::string> marks = c.marks();
  EXPECT_EQ(Find(calls, marks, at + table.size()), at + table.size());

  Expected first(5);
  first.Text(40, 30, page.lines[0].texts[0].text, 0);
  EXPECT_EQ(Find(calls, first.Take()), at + table.size() + marks.size());
}

INSTANTIATE_TEST_SUITE_P(Pelmora, CalendarPage, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<CalendarCase>& p) { return "Page" + std::to_string(p.param.item); });

// The cells join into one area: 42 boxes edge to edge, border and fill 13, 490 by 300 in all.
TEST(CalendarTable, CellsEdgeToEdge) {
  PelmoraRun run(PageKeys(Page(5), 0));
  auto calls = Calls(run.rig);
  int cells = 0;
  for (const Call& call : calls) {
    const DrawOp& op = call.op;
    if (op.kind != DrawOp::kBox || op.colour != 13 || op.fill != 13) continue;
    ++cells;
    EXPECT_EQ(op.x2 - op.x1, 70);
    EXPECT_EQ(op.y2 - op.y1, 50);
    EXPECT_EQ(static_cast<int>(op.x1 - 722) % 70, 0);
    EXPECT_EQ(static_cast<int>(op.y1 - 50) % 50, 0);
    EXPECT_GE(op.x1, 722);
    EXPECT_LE(op.x2, 722 + 490);
    EXPECT_GE(op.y1, 50);
    EXPECT_LE(op.y2, 50 + 300);
  }
  EXPECT_EQ(cells, 42);
}

// Whatever ran before - the letters of chapter 1 in T$(), box positions of pages ③ and ④ in
// T() and F(), another calendar page - every calendar page shows the same month, with its four
// empty cells and the weekday names.
TEST(CalendarTable, SameMonthWhateverRanBefore) {
  const std::string before = "1 ENTER 2 ENTER" + Presses(10) + " 1 ENTER 3 ENTER 2 ENTER " +
                             PageKeys(Page(3), Page(3).AnswerKeys()).substr(8) + " " +
                             PageKeys(Page(4), Page(4).AnswerKeys()).substr(8);
  for (int item : {5, 6, 7}) {
    SCOPED_TRACE("page " + std::to_string(item));
    PelmoraRun run(before + " " + std::to_string(item) + " ENTER");
    EXPECT_NE(run.p.F_a(1), 0);  // a box position of page ④ is still there
    auto calls = Calls(run.rig);
    EXPECT_NE(Find(calls, Table(item == 7 ? 70 : 50)), kNotFound);
  }
  PelmoraRun twice("2 ENTER " + PageKeys(Page(7), Page(7).AnswerKeys()).substr(8) + " 5 ENTER");
  EXPECT_NE(Find(Calls(twice.rig), Table(50)), kNotFound);
}

}  // namespace
