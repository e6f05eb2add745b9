// The polynomial drill program: start-up, main menu, chapter frame and its chapters.
#pragma once

#include <string>
#include <vector>

#include "programs/quenby/question_bank.h"
#include "toolkit/lesson.h"

namespace quenby {

class Quenby : public kit::Lesson {
 public:
  using kit::Lesson::Lesson;

  // ---- start-up, main menu and chapter frame ----
  plat::TextArray X_sa, Y_sa, RAB_sa, U_sa, V_sa;

  void MainStartup();
  void MainMenu();
  // Runs a chapter's item-line loop until its last item is chosen.
  void RunChapter(int chapter);

  // Each chapter lists its question types, one per item but the last ("終了");
  // a null entry is a type not offered yet: choosing it shows the item line again.
  using QuestionType = void (Quenby::*)();
  static std::vector<QuestionType> Chapter1Types();
  static std::vector<QuestionType> Chapter2Types();
  static std::vector<QuestionType> Chapter3Types();
  static std::vector<QuestionType> Chapter4Types();
  static std::vector<QuestionType> Chapter5Types();
  static std::vector<QuestionType> Chapter6Types();

  // ---- fraction reducer ----
  float DS = 0, DB = 0, YAK = 0;  // the markup of the result goes to A2_s
  void ReduceFraction();

  // ---- shared by the chapters ----
  float NO = 0;      // bank entry of the current question
  float FMAESU = 0;  // a value of the previous question, so the next one differs
  // Writes a bank into T$(); the next entry in turn moves NO on (1 after the last).
  void StoreBank(const QuestionBank& bank);
  void NextInTurn(const QuestionBank& bank);

  // ---- chapter 1: terms and degree ----
  float NO1 = 0;  // type ③: the letter part of the monomial
  struct TermsDrill;
  void RunTermsDrill(const TermsDrill& drill);
  void TermsMonomialOrPolynomial();
  void TermsOfPolynomial();
  void TermsCoefficient();
  void TermsMonomialDegree();
  void TermsPolynomialDegree();
  void TermsDegreeName();

  // ---- chapter 2: like terms ----
  float XE1 = 0, YE1 = 0, XE2 = 0, YE2 = 0;  // type ③: its question block, fixed on entry
  struct LikeTermsBank;
  void RunLikeTermsBank(const LikeTermsBank& type);
  void LikeTerms1();
  void LikeTerms2();
  void LikeTermsReview();
  void LikeTermsCollect();

  // ---- chapter 3: adding and subtracting ----
  void Chapter3AddRow();
  void Chapter3AddColumns();
  void Chapter3SubtractRow();
  void Chapter3SubtractColumns();
  // in a row
  float XI = 0, YI = 0;  // corner of a type's erase boxes and heading
  void MakeRowSums();
  void MakeRowResult();

  // ---- chapter 4: polynomials by numbers ----
  float YI3 = 0;           // with XI3: where a result line goes on
  float LEU = 0, LES = 0;  // digits under a coefficient's and a denominator's stroke
  std::string A3_s;        // with A1$, A2$: the pieces of a problem line
  void Distribute();             // ① 分配
  void FractionTimesBinomial();  // ② 分数×
  void DivideByInteger();        // ③ 分配÷
  void DivideByFraction();       // ④ ÷分数
  void SumOfTwoBrackets();       // ⑤ a( )+b( )
  void CommonDenominator();      // ⑥ 通分練習
  void FractionForm();           // ⑦ 分数形
  // Types ⑥ and ⑦: the numbers and texts of (ax-by)/p-(cx-dy)/q; draws nothing.
  void FractionPairProblem();

  // ---- chapter 5: monomials ----
  float B1 = 0, B2 = 0, B3 = 0, B4 = 0;  // digit counts of the coefficients struck
  float KESU = 0;                        // copies of a letter struck
  float K = 0, LEM1 = 0, LEM2 = 0;       // strike routines: where a letter was found, lengths
  std::string B1_s, B2_s;                // the letters a and b (A3$, the tail of a marked text, is above)
  void MonomialProduct();
  void MonomialPower();
  void MonomialDivision();
  void MonomialReciprocal();
  void MonomialByFraction();
  void MonomialMixed();
  void MonomialDivideTwice();
  struct MixedItem;
  void RunMixedItem(const MixedItem& item);
  // The markup with each {Tn}, {Fn} and {Xn} replaced by T$(n), F$(n) and X$(n).
  std::string WithArrayTexts(const std::string& markup);
  // Draws each row with its text filled in by WithArrayTexts.
  void DrawRows(const kit::StepTable& rows);
  // A struck piece: a line in colour 3 from its top-left (x, y) to (x + w, y + 28).
  void StrokeThrough(float x, float y, float w);
  // Exponents of the two letters: F(f+1), F(f+2) in the leading part and F(f+11), F(f+12) in
  // the divisor, each drawn from its range (a pair of zeros makes the first 1); what stays
  // above in F(f+3), F(f+4) and below in F(f+13), F(f+14).
  void DrawExponents(int f, float leadLow, float leadHigh, float divisorLow, float divisorHigh);
  // Their texts: F$(f+1..4), F$(f+11..14) in exponent form, F$(f+5), F$(f+6), F$(f+15),
  // F$(f+16) written out.
  void LetterTexts(int f, const std::string& first, const std::string& second);
  // Strokes through the letters common to both lines, from the starts X(i), Y(i) of the runs.
  void StrikeLetterRuns(int aAbove, int bAbove, int aBelow, int bBelow);
  // Strike routines for a written-out fraction.
  void PiecePositions();
  void StrikeNumberPair();
  void StrikeCommonLetters();
  void TakeFirstChar();

  // ---- chapter 6: value of an expression ----
  void ValueProduct();
  void ValueFraction();
  void ValuePower();
  void ValueTwoLetters();
  void ValueSimplified();
  // Type ⑤'s draws (m, a, b, n, c, d, x, y and what follows from them), and its question
  // shown from them step by step.
  void SimplifiedDraws();
  void SimplifiedQuestion();
  struct ValueType;
  void RunValueType(const ValueType& type);
};

// A coefficient as a term after another: nothing for 0 (a zero term drops out of the line),
// else the toolkit's signed coefficient ("+" for 1, "-" for -1, +3, -3).
std::string TermText(float v);
// Runs one of the toolkit's text routines (DropPlus, BracketNegative, ...) on a text.
void Shape(Quenby& q, std::string& text, void (kit::Lesson::*routine)());
// The one most used: DropPlus on a text.
void DropPlusOf(Quenby& q, std::string& text);

}  // namespace quenby
