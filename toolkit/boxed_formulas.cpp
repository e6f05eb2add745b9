// Formulas in boxes, two equations in column form, and the compact typesetter.
#include "toolkit/lesson.h"

namespace kit {

using namespace plat;

// Reads the current pen width and notes it in DR as well, so that a matching RestoreWidth can put
// it back after a routine changes the width.
float Lesson::KeepWidth() {
  DR = rt.GetDrawWidth();
  return DR;
}

void Lesson::RestoreWidth(float width) {
  rt.SetDrawWidth(width);
  DR = width;
}

void Lesson::NumberText(float v) {
  A_s = Str(v);
  StripBlanks();
}

// Draws a box HABA wide and TATE tall with its top-left corner at the pen, and centres the formula
// in A_s inside it. The pen is left at the box's top-right corner, so the next item follows on the
// same line.
void Lesson::DrawBoxedFormula() {
  X1 = X, Y1 = Y;
  // DrawFormula consumes AA_s character by character, so the markup is kept in MOTOA_s and copied
  // into AA_s just before drawing.
  MOTOA_s = A_s;
  MeasureFormula();
  // For example, with HABA 200 and a measured width LLT of 120 the inset is 40. A formula wider
  // than the box starts at its left edge and runs past the right edge.
  const float inset = LLT < HABA ? (HABA - LLT) / 2 : 0;
  // The drop allows for a taller formula when the markup holds a fraction marker. With TATE 80 the
  // drop is Int(30/2) = 15 for a fraction and Int(36/2) = 18 otherwise.
  const float drop = Int((TATE - (KInstr(MOTOA_s, "ﾀ") ? 50 : 44)) / 2);
  rt.Box(X1, Y1, X1 + HABA, Y1 + TATE, static_cast<int>(CCC2), static_cast<int>(CCC3));
  X = X1 + inset, Y = Y1 + drop;
  AA_s = MOTOA_s;
  DrawFormula();
  X = X1 + HABA, Y = Y1;
}

// Unlike DrawBoxedFormula, the formula stays on the pen's line and the box is raised around it.
// With TATE 80, lift is 18 and the box spans Y1 - 18 to Y1 + 62.
void Lesson::DrawBoxAroundFormula() {
  X1 = X, Y1 = Y;
  MOTOA_s = A_s;
  MeasureFormula();
  const float inset = LLT < HABA ? (HABA - LLT) / 2 : 0;
  const float lift = Int((TATE - 44) / 2);
  rt.Box(X1, Y1 - lift, X1 + HABA, Y1 + TATE - lift, static_cast<int>(CCC2), static_cast<int>(CCC3));
  X = X1 + inset, Y = Y1;
  AA_s = MOTOA_s;
  DrawFormula();
  X = X1 + HABA, Y = Y1;
}

// Sets two equations in column form. A1_s goes at X1 + 54 on the first row and A2_s under it, one
// TAKASA lower. ENZAN_s followed by ")" sits at the left, 6 lower than the second row. A rule two
// rows down spans the wider equation. A_s is left holding A2_s.
void Lesson::DrawColumnPair() {
  const float kept = KeepWidth();
  X1 = X, Y1 = Y;
  A_s = A1_s;
  MeasureFormula();
  LT1 = LLT;
  A_s = A2_s;
  MeasureFormula();
  LT2 = LLT;
  // For example, with LT1 108 and LT2 135, LT is 135 and the rule runs from X1 + 27 to X1 + 192.
  LT = LT1 >= LT2 ? LT1 : LT2;

  X = X1 + 54, Y = Y1;
  AA_s = A1_s;
  DrawFormula();
  X = X1, Y = Y1 + TAKASA + 6;
  AA_s = ENZAN_s + ")";
  DrawFormula();
  X = X1 + 54, Y = Y1 + TAKASA;
  AA_s = A2_s;
  DrawFormula();

  rt.SetDrawWidth(3);
  Y2 = Y1 + 2 * TAKASA;
  rt.Line(X1 + 27, Y2, X1 + 27 + LT + 30, Y2, static_cast<int>(CCC2));
  RestoreWidth(kept);
  // YI1 and XI3 record the second equation's row and the column where both equations start, for
  // later drawing under the pair.
  YI1 = Y1 + TAKASA;
  XI3 = X1 + 54;
}

// A tighter typesetter for the markup in AA_s. It has no fraction or exponent handling, so "ﾀ" and
// "^" are drawn like any other character. AA_s is empty when the routine ends.
void Lesson::DrawCompactFormula() {
  const int c = static_cast<int>(CCC1);
  while (!AA_s.empty()) {
    B_s = KLeft(AA_s, 1);
    AA_s = KMid(AA_s, 2);
    rt.SetFontBold(true);
    rt.SetFontSize(15);
    if (B_s == "." || B_s == ",") {
      rt.Text(X, Y, B_s, 3, 2, c);
      X += 8;
    } else if (B_s == "(") {
      // "(" is drawn 8 to the left of the pen, which pulls it against the character before it.
      rt.Text(X - 8, Y, B_s, 3, 2, c);
      X += 12;
    } else if (B_s == ")") {
      rt.Text(X, Y, B_s, 3, 2, c);
      X += 8;
    } else if (B_s == " ") {
      X += 20;
    } else if (IsDoubleByte(B_s)) {
      rt.Text(X, Y, B_s, 2, 2, c);
      X += 30;
    } else if (B_s == "a" || B_s == "x" || B_s == "c") {
      // The letters a, x and c are drawn in the serif face in italic, raised 12. Afterwards the
      // face returns to gothic, and only italic is switched off.
      rt.SetFontName(kSerifFace);
      rt.SetFontSize(8);
      rt.SetFontItalic(true);
      rt.Text(X + 4, Y - 12, B_s, 7, 4, c);
      rt.SetFontName(kGothicFace);
      rt.SetFontItalic(false);
      X += 20;
    } else if (B_s == "y") {
      rt.Text(X, Y - 6, B_s, 3, 2, c);
      X += 20;
    } else {
      rt.Text(X, Y, B_s, 3, 2, c);
      X += 20;
    }
  }
  // The last glyph's settings are undone here, leaving bold off and size 16 for whatever draws
  // next.
  rt.SetFontBold(false);
  rt.SetFontSize(16);
}

}  // namespace kit
