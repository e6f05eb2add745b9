// The simultaneous equation drill program: start-up, main menu, its arithmetic routines (fraction
// reducer, fraction addition, random integer system, elimination solver) and its chapters.
#pragma once

#include <string>
#include <vector>

#include "toolkit/lesson.h"

namespace tarrock {

// The toolkit's term texts, as the chapters write their numbers.
using kit::BracketedText;
using kit::CoefficientText;
using kit::NumberTextOf;
using kit::SignedCoefficientText;
using kit::SignedWithZeroText;

// True when the magnitude a divides the magnitude b (b MOD a = 0); a of 0 is a fault.
inline bool Divides(float a, float b) { return kit::Lesson::FloorMod(b, a) == 0; }

class Tarrock : public kit::Lesson {
 public:
  using kit::Lesson::Lesson;

  // ---- start-up and main menu ----
  plat::NumArray R_a;
  plat::TextArray RAB_sa, R_sa;
  void MainStartup();
  void DimArrays();  // once, at start-up
  void MainMenu();

  // ---- chapter entries, each runs its item line until its last item ----
  void SolutionCheckChapter();   // 1 is it a solution
  void SolvingMethodsChapter();  // 2 elimination and substitution
  void VariousSystemsChapter();  // 3 brackets, fractions, A=B=C
  void WordProblemsChapter();    // 4 word problems

  // ---- fraction reducer ----
  // In: DS over DB, whole numbers. Out: YAK the kind (0 zero denominator, 4 denominator of
  // magnitude 1, 5 zero numerator, 1 a whole number, 3 already in lowest terms and positive,
  // 2 any other); DS reduced with the fraction's sign, DB reduced and not negative; YAK1 -1 when
  // the signs differ, else 1; X3, X4 the gcd and lcm of the magnitudes; A2$ the value as markup
  // (none for kind 0); L = DS * DB for kind 3 only, any other kind leaves L as it was.
  float DS = 0, DB = 0, YAK = 0, YAK1 = 0, L = 0;
  float DS1 = 0, DB1 = 0, E1 = 0, E2 = 0;
  void ReduceFraction();

  // ---- fraction addition ----
  // In: DSM1/DBM1 and DSM2/DBM2 (whole, denominators not 0). Out: the common denominator DB and
  // the numerators DS1, DS2 scaled to it. Overwrites what ReduceFraction does.
  float DSM1 = 0, DBM1 = 0, DSM2 = 0, DBM2 = 0, DS2 = 0;
  void AddFractions();

  // ---- elimination solver ----
  // Draws the system with a brace and reveals its solution by elimination.
  // In: U(1)..U(4), V(1), V(2) (whole, non-zero coefficients); the pen X and YI1 where the
  // brace goes (YI1 is also the first equation's line); XI2 where the caller's label ended (the
  // terms start at XI2 + 40); XI0 the left margin of the working lines; XI1 where an unsolvable
  // system's message goes; M1$, M2$ the equations' labels ("" stands for ① and ②); SETU = 1 to
  // wait for a key before each step; NASI = 1 for no answer line.
  // Out: TX$, TY$ the values of x and y as markup; U(5), U(6) the multipliers; YI1 the y of the
  // last line; XI1 = XI0; M1$ and M2$ empty; SETU = 0.
  // Overwrites T(1)-T(6), T(21)-T(28), F(1), F(11)-F(16), F(21)-F(23), all of T$() and F$(),
  // R(), R$(), U(1) and V(1) (they take the first and the second value found), X, Y, XI2, XI5,
  // CCC1, CCC2, HABA, TAKASA, ENZAN$, LCM1, LCM2, SIKI, TXX$, TYY$, SIKI$, and what
  // ReduceFraction and DrawBrace overwrite.
  float SETU = 0, LCM1 = 0, LCM2 = 0, SIKI = 0, XI5 = 0;
  std::string M1_s, M2_s, TX_s, TY_s, TXX_s, TYY_s, SIKI_s;
  void SolveByElimination();
  void SolveAfterYEliminated();
  void SolveAfterXEliminated();
  // The two multiplied rows in column form from the pen: R$(1)..R$(6) the pieces, R(1)..R(4)
  // their widths, R(5)..R(7) the column stops, ENZAN$ the operation, TAKASA the row pitch, CCC1
  // the ink, CCC2 the rule's colour. Out: YI1 the second row's y, XI2 = XI5 just past the rule;
  // R(5)..R(7) moved 14 right.
  void DrawColumnSum();

  // ---- chapter 1: is it a solution ----
  float NO = 0;
  void RunSolutionCheck(void (Tarrock::*question)());
  void LinearEquationQuestion();
  void TwoVariableQuestion();
  void SystemQuestion();

  // ---- chapter 2: elimination and substitution examples ----
  // The elimination types: 1 equal or opposite coefficients, 2 one equation multiplied first,
  // 3 a general system. Substitution alternates x = ay + b and y = ax + b in ②. FMAESU: the
  // first number of the last substitution example, which the next one's differs from.
  float FMAESU = 0;
  void EliminationType(int type);
  void DrawEqualCoefficientSystem();
  void DrawMultipleSystem();
  void SubstitutionType();
  void SubstitutionExampleXForm();
  void SubstitutionExampleYForm();
  // The label in colour 3 at (left, 30), then the solver beside it at once and its steps one per
  // key, the second equation labelled second ("" for ②). NASI is the caller's.
  void SolveInColumn(float left, const std::string& label, const std::string& second);

  // ---- chapter 3: brackets, fractions, A=B=C ----
  void BracketsType();
  void FractionsType();
  void ChainType();
  // The closing note of a type: three lines in colour 5 at x, 50 apart from y, after a key.
  void ClosingNote(float x, float y, const char* first, const char* second, const char* third);

  // ---- chapter 4: word problems ----
  // MIGI, HIDARI: the right column's and the left column's left edges; YI3: the line under which
  // the tickets problem closes.
  float MIGI = 0, HIDARI = 0, YI3 = 0;
  void TicketsType();
  void WalkRunType();
  void ParticipantsType();
  // A table of a word problem: a label column and three value columns; four rows, the first
  // the header. Texts are markup whose slots {n} stand for T$(n).
  struct WordTable {
    float labelX, labelWidth;
    float columnX[3];
    float columnWidth;
    struct Row {
      float y, height;
      const char* label;
      const char* cells[3];
    } rows[4];
  };
  std::vector<std::string> NumberTexts(int n);  // T$(1) to T$(n), for the slots
  // The grid with its labels and header, the value cells empty; then one value cell (row 1 to
  // 3 under the header, column 0 to 2) with its text. Border 3, text 0, fill 13 for labels and
  // header, 15 for values.
  void DrawTableGrid(const WordTable& table, const std::vector<std::string>& texts);
  void FillTableCell(const WordTable& table, int row, int column, const std::vector<std::string>& texts);
  // The table revealed as the word problems do: the grid after a key, one key that adds
  // nothing, then the nine value cells one per key, row by row.
  void RevealTable(const WordTable& table, const std::vector<std::string>& texts);

 private:
  void KeyIfStepping();
  void ChooseMultipliers();
  void SolveAfterElimination(bool yVanished);
  void MakeTermTexts(bool yVanished);
  void DrawSystemRows();
  void PrepareRows(float left);
  void DrawRow(float y, int first, const std::string& tail);
  void ShowUnsolvable();
};

}  // namespace tarrock
