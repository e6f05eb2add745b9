// Chapter 3: adding and subtracting polynomials in columns.
#include "programs/quenby/quenby.h"

namespace quenby {

using namespace plat;
using kit::Copy;
using kit::PadLeft;
using kit::Ref;
using kit::Slot;
using kit::StepTable;

namespace {

// Texts handed to the step tables, in this order.
enum Arg { kT1 = 1, kT2, kF1, kT3, kT4, kF2, kT5, kT6, kF3, kX1, kX2, kX3 };

const StepTable kAddSummary = {
    {false, "   <縦書きの加法>", 3, Ref::XI1, 0, Ref::YI1, 0, Copy::Y},
    {false, "①　同類項が上下にそろうように", 0, Ref::XI1, 0, Ref::YI1, 60, Copy::Y},
    {false, " 　並べて書く。", 0, Ref::XI1, 0, Ref::YI1, 60, Copy::Y},
    {false, "②　それぞれの項を縦にたす。", 0, Ref::XI1, 0, Ref::YI1, 60, Copy::Y},
};

const StepTable kSubtractSummary = {
    {false, "   <縦書きの減法>", 3, Ref::XI1, 0, Ref::YI1, 0, Copy::Y},
    {false, "①　同類項が上下にそろうように", 0, Ref::XI1, 0, Ref::YI1, 60, Copy::Y},
    {false, " 　並べて書く。", 0, Ref::XI1, 0, Ref::YI1, 60, Copy::Y},
    {false, "②　+(加法)になおす。", 3, Ref::XI1, 0, Ref::YI1, 60, Copy::Y},
    {false, "　項は、すべて符号を変える", 3, Ref::XI1, 0, Ref::YI1, 60, Copy::Y},
    {false, "③　それぞれの項を縦にたす。", 0, Ref::XI1, 0, Ref::YI1, 60, Copy::Y},
};

// The settings that distinguish the addition drill from the subtraction drill.
struct ColumnType {
  bool subtract;
  float eraseWidth;  // of each question's erase box
  const char* heading;
  // The addition heading uses 0 and the subtraction heading uses 3.
  int headingColour;
  const char* operatorText;  // in front of the second row
  const StepTable* summary;
};

const ColumnType kAddColumns = {false, 1200, "Q2　次の計算をしなさい。", 0, "+)", &kAddSummary};
const ColumnType kSubtractColumns = {true, 1320, "Q4　次の計算をしなさい。", 3, "-)", &kSubtractSummary};

// The question and the two rows, placed on the column grid.
StepTable QuestionRows(Quenby& q, const ColumnType& type) {
  // The grid has columns X(31) for the operator, X(32) for a-terms, X(33) for b-terms and X(34)
  // for constants, with rows Y(32) and Y(33) for the two polynomials. Ref::Abs places every cell
  // at these absolute positions.
  return {
      {false, type.heading, type.headingColour, Ref::Abs, q.X_a(31), Ref::Abs, q.Y_a(31), Copy::None},
      {false, Slot(kT1), 0, Ref::Abs, q.X_a(32), Ref::Abs, q.Y_a(32), Copy::None},
      {false, Slot(kT2), 0, Ref::Abs, q.X_a(33), Ref::Abs, q.Y_a(32), Copy::None},
      {false, Slot(kF1), 0, Ref::Abs, q.X_a(34), Ref::Abs, q.Y_a(32), Copy::None},
      {false, type.operatorText, 0, Ref::Abs, q.X_a(31), Ref::Abs, q.Y_a(33), Copy::None},
      {false, Slot(kT3), 0, Ref::Abs, q.X_a(32), Ref::Abs, q.Y_a(33), Copy::None},
      {false, Slot(kT4), 0, Ref::Abs, q.X_a(33), Ref::Abs, q.Y_a(33), Copy::None},
      {false, Slot(kF2), 0, Ref::Abs, q.X_a(34), Ref::Abs, q.Y_a(33), Copy::None},
  };
}

// Subtraction only: the changed signs over the second row, over each term's sign cell.
StepTable ChangedSigns(Quenby& q) {
  // The changed signs sit 15 above the second row. Each one is 22 to the right of its column's
  // start, over the sign of its term.
  const float y = q.Y_a(33) - 15;
  return {
      {true, "+", 3, Ref::Abs, q.X_a(31), Ref::Abs, y, Copy::None},
      {true, Slot(kX1), 3, Ref::Abs, q.X_a(32) + 22, Ref::Abs, y, Copy::None},
      {true, Slot(kX2), 3, Ref::Abs, q.X_a(33) + 22, Ref::Abs, y, Copy::None},
      {true, Slot(kX3), 3, Ref::Abs, q.X_a(34) + 22, Ref::Abs, y, Copy::None},
  };
}

StepTable ResultRows(Quenby& q) {
  // Drawn on the result row Y(35), below the rule.
  return {
      {true, Slot(kT5), 3, Ref::Abs, q.X_a(32), Ref::Abs, q.Y_a(35), Copy::None},
      {true, Slot(kT6), 3, Ref::Abs, q.X_a(33), Ref::Abs, q.Y_a(35), Copy::None},
      {true, Slot(kF3), 3, Ref::Abs, q.X_a(34), Ref::Abs, q.Y_a(35), Copy::None},
  };
}

// A number from 1 to 9 with a random sign.
float SignedDigit(Quenby& q) {
  // Int(Rnd()*9+1) gives 1..9. The shared P serves as a coin (1 or 2), and 2 makes the number
  // negative; any earlier value of P is overwritten.
  float n = Int(q.Rnd() * 9 + 1);
  q.P = Int(q.Rnd() * 2 + 1);
  return q.P == 2 ? -n : n;
}

// T(1), T(2) and F(1) are the first row's a, b and constant; T(3), T(4) and F(2) are the second
// row's. The results are first plus or minus second: subtracting with T(1) = 4 and T(3) = -7 gives
// T(5) = 11.
void MakeNumbers(Quenby& q, const ColumnType& type) {
  for (int k = 1; k <= 4; ++k) q.T_a(k) = SignedDigit(q);
  q.F_a(1) = SignedDigit(q);
  q.F_a(2) = SignedDigit(q);
  const float s = type.subtract ? -1 : 1;
  q.T_a(5) = q.T_a(1) + s * q.T_a(3);
  q.T_a(6) = q.T_a(2) + s * q.T_a(4);
  q.F_a(3) = q.F_a(1) + s * q.F_a(2);
}

// A zero coefficient leaves its cell empty, odd indices take "a" and even ones take "b". Leading
// pluses are dropped at the start of each row, and the cells are padded left to widths 4 and 3 so
// that their right ends line up in the columns.
void MakeTexts(Quenby& q, const ColumnType& type) {
  q.RefreshNumberTexts();
  for (int k = 1; k <= 6; ++k) {
    const float c = q.T_a(k);
    q.T_sa(k) = c == 0 ? "" : TermText(c) + (k % 2 == 1 ? "a" : "b");
  }
  for (int k = 1; k <= 3; ++k) q.F_sa(k) = kit::SignedText(q.F_a(k));
  // A zero constant in the result leaves its cell blank.
  if (q.F_a(3) == 0) q.F_sa(3).clear();
  for (int k : {1, 3, 5}) DropPlusOf(q, q.T_sa(k));
  for (int k = 1; k <= 6; ++k) q.T_sa(k) = PadLeft(q.T_sa(k), 4);
  for (int k = 1; k <= 3; ++k) q.F_sa(k) = PadLeft(q.F_sa(k), 3);
  if (type.subtract) {
    // Each changed sign is the opposite of the term's sign, so T(3) = -7 gives "+".
    q.X_sa(1) = q.T_a(3) < 0 ? "+" : "-";
    q.X_sa(2) = q.T_a(4) < 0 ? "+" : "-";
    q.X_sa(3) = q.F_a(2) < 0 ? "+" : "-";
  }
}

// The cell positions are recomputed every question because LeadWithB may have moved X(33). The x
// values are 80, 144, 272 and 400, and the y values are 18, 122, 174, 226 and 256.
void SetGrid(Quenby& q) {
  q.X_a(31) = 80;
  q.X_a(32) = q.X_a(31) + 64;
  q.X_a(33) = q.X_a(32) + 128;
  q.X_a(34) = q.X_a(33) + 128;
  q.Y_a(31) = 18;
  q.Y_a(32) = q.Y_a(31) + 104;
  q.Y_a(33) = q.Y_a(32) + 52;
  q.Y_a(34) = q.Y_a(33) + 52;
  q.Y_a(35) = q.Y_a(34) + 30;
}

// With the a-column empty the b result opens the result: it loses its plus sign (its blanks
// stay) and moves one cell right.
void LeadWithB(Quenby& q) {
  // This only applies when the a-coefficient of the result is 0.
  if (q.T_a(5) != 0) return;
  std::string& text = q.T_sa(6);
  const size_t plus = text.find_first_not_of(' ');
  if (plus != std::string::npos && text[plus] == '+') text.erase(plus, 1);
  // Moves the b column 32 to the right for the rest of this question; SetGrid restores it.
  q.X_a(33) += 32;
}

// Each question makes numbers and texts, lays out the grid, and draws the two rows, the rule, the
// changed signs for subtraction, and the result. The summary is drawn after the last question.
void RunColumns(Quenby& q, const ColumnType& type) {
  q.Erase(0, 0, 1760, 1500);
  q.RunWorkedExamples([&] {
    q.Erase(0, 0, type.eraseWidth, 1300);
    MakeNumbers(q, type);
    MakeTexts(q, type);
    SetGrid(q);
    auto args = [&q] {
      return std::vector<std::string>{q.T_sa(1), q.T_sa(2), q.F_sa(1), q.T_sa(3), q.T_sa(4), q.F_sa(2),
                                      q.T_sa(5), q.T_sa(6), q.F_sa(3), q.X_sa(1), q.X_sa(2), q.X_sa(3)};
    };
    // The question rows use the unshifted X(33), so both polynomial rows stay aligned.
    q.DrawSteps(QuestionRows(q, type), args());
    // The rule takes the pen width in force.
    const float ruleY = q.Y_a(34) + 15;
    q.rt.Line(q.X_a(31), ruleY, q.X_a(31) + 480, ruleY, 0);
    // The changed signs are drawn before LeadWithB can move X(33), so they stay over the second
    // row's b term.
    if (type.subtract) q.DrawSteps(ChangedSigns(q), args());
    LeadWithB(q);
    q.DrawSteps(ResultRows(q), args());
  });
  // The summary goes to the right of the question grid, starting at (600, 60).
  q.XI1 = 600;
  q.YI1 = 60;
  q.DrawSteps(*type.summary);
}

}  // namespace

void Quenby::Chapter3AddColumns() { RunColumns(*this, kAddColumns); }
void Quenby::Chapter3SubtractColumns() { RunColumns(*this, kSubtractColumns); }

}  // namespace quenby
