// The letters-in-use drill program: start-up, main menu and its chapters.
#pragma once

#include <string>
#include <vector>

#include "toolkit/lesson.h"

namespace pelmora {

// ---- question lines of chapter 1 ----

// A piece of a question line: `gap` to the right of where the piece before it ended, then the
// markup `text` in `colour` ({1}, {2}, ... stand for the texts handed over with the lines).
struct LinePiece {
  float gap;
  const char* text;
  int colour;
};

// A line from (anchor + dx, y), its pieces one after another; where a line with a slot ends is
// kept in X(slot), Y(slot), so that its answer follows it later.
struct QuestionLine {
  kit::Ref xRef;
  float dx;
  float y;
  std::vector<LinePiece> pieces;
  int slot;  // 0: none
};

// The answer written at a slot in colour 5, and an alternative form (or null) 30 to the right
// of its end in colour 3.
struct SlotAnswer {
  int slot;
  const char* answer;
  const char* alternative;
};

// ---- explanation pages of chapter 2 ----

// A piece of an explanation line: a text, or the numbered box `box` showing its label.
struct ExplanationPiece {
  int box;           // 0 for a text piece, else 1 to 9
  const char* text;  // FormulaMarkup of a text piece
  int colour;        // of the text, or of the box's label
};

inline ExplanationPiece Words(const char* text, int colour) { return {0, text, colour}; }
inline ExplanationPiece NumberedBox(int box) { return {box, "", 3}; }

struct ExplanationLine {
  bool keyFirst;  // a key press before the line
  kit::Ref xRef;  // XI0 or XI1
  float dx;
  float y;
  std::vector<ExplanationPiece> pieces;
};

struct ExplanationBox {
  float width;
  const char* answer;
};

// What a calendar page marks on its table: outlines and redrawn cells, from the table's corner.
struct CalendarFrame {
  float dx, dy, width, height;
  int colour;
};
struct CalendarCell {
  float dx, dy;
  const char* text;
};
struct CalendarMarks {
  float tableY;
  std::vector<CalendarFrame> frames;
  std::vector<CalendarCell> cells;  // border 3, fill 11
};

struct ExplanationPage {
  float eraseWidth;  // of the page erase from (0, 0), 1800 high
  float indent;      // XI1 - XI0
  int border;        // of the numbered boxes
  bool keepInTF;     // box positions kept in T(), F() rather than U(), V()
  const CalendarMarks* calendar;  // null: a page without the calendar
  std::vector<ExplanationLine> lines;
  std::vector<ExplanationBox> boxes;  // box n at index n - 1
};

// The pages of chapter 2, items 1 to 7.
extern const ExplanationPage kConsecutivePage1, kConsecutivePage2, kTwoDigitSumPage, kTwoDigitDifferencePage;
extern const ExplanationPage kColumnPage, kDiagonalPage, kSquarePage;

// ---- chapter 3 ----

class Pelmora;

// A question type: `make` draws one question's numbers and letters and gives back the texts
// that stand for {1}, {2}, ... in its steps.
struct EquationType {
  std::vector<std::string> (*make)(Pelmora&);
  const kit::StepTable& steps;
};

class Pelmora : public kit::Lesson {
 public:
  using kit::Lesson::Lesson;

  // ---- start-up and main menu ----
  plat::TextArray X_sa;
  void MainStartup();
  void MainMenu();

  // ---- chapter entries, each runs its item line until its last item ----
  void RepresentingNumbersChapter();        // 1 representing numbers
  void ExplainingWithExpressionsChapter();  // 2 explaining with expressions
  void TransformingEquationsChapter();      // 3 transforming equations

  // ---- shared by the chapters ----
  float NO = 0;    // set on entering a chapter 1 type
  float JJ = 0;    // week row of the calendar table
  float MIGI = 0;  // x of the right-hand item on the first item line
  std::string B1_s;  // chapter 3: the second letter (the first is A1$)

  // ---- chapter 1: representing numbers, multiple judgement ----
  void NumbersWithLetters();
  void MultipleJudgement();
  void DrawQuestionLines(const std::vector<QuestionLine>& lines, const std::vector<std::string>& args);
  void RevealAnswers(const std::vector<SlotAnswer>& answers, const std::vector<std::string>& args);

  // ---- chapter 2: explanation pages and the calendar ----
  void ShowExplanationPage(const ExplanationPage& page);
  void DrawNumberedBox(const ExplanationPage& page, int box, const std::string& text, int colour);
  void SetUpCalendar();
  void MarkCalendar(const CalendarMarks& marks);
  void DrawCalendarTable();

  // ---- chapter 3: transforming equations ----
  void SolveByMovingTerm();     // ① ca-b=r for a
  void SolveBySwapping();       // ② k=tb/(sa) for b
  void SolveWithBracket();      // ③ ub=s(a+t) for a
  void RunEquationType(const EquationType& type);
  // Two different values of 2, 3, 5, 7, 11, the first never 11.
  void PickTwoCoefficients(float& first, float& second);
};

}  // namespace pelmora
