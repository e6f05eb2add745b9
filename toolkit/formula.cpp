// The formula typesetter: markup walked character by character, each glyph placed by a fixed
// rule table; built-up fractions laid out from the measured widths of their parts.
#include "toolkit/lesson.h"

namespace kit {

using namespace plat;

namespace {
// These are the same faces as Lesson::kGothicFace and kSerifFace.
const char kGothic[] = "ゴシック";
const char kSerif[] = "Times New Roman";
}  // namespace

// Typesets the markup in AA_s from the pen, consuming AA_s. A pair of "ﾀ" markers encloses a
// fraction written as numerator "/" denominator. A "^" sets JYOU, so the next drawn character
// becomes an exponent. Every other character goes through DrawFormulaChars alone, and X advances
// past what is drawn. The observer sees the whole markup first, and that includes the off-page
// typesetting done by MeasureFormula.
void Lesson::DrawFormula() {
  if (observer) observer->Typeset(AA_s, X, Y, static_cast<int>(CCC1));
  DR = rt.GetDrawWidth();
  while (!AA_s.empty()) {
    std::string c = KLeft(AA_s, 1);
    AA_s = KMid(AA_s, 2);
    if (c == "ﾀ") {
      int end = KInstr(AA_s, "ﾀ");
      if (end == 0) continue;  // a lone marker is dropped
      // For example, if the rest of the text is "1/2ﾀ+x", then end is 4, A_s becomes "1/2" and
      // "+x" is parked in AA_A_s. The parking is needed because DrawFraction measures with
      // DrawFormula, which overwrites AA_s.
      A_s = KLeft(AA_s, end - 1);
      AA_A_s = KMid(AA_s, end + 1);
      DrawFraction();
      AA_s = AA_A_s;
    } else if (c == "^") {
      JYOU = 1;
    } else {
      A_s = c;
      DrawFormulaChars();
    }
  }
  // Minus and plus are stroked at width 5, so the width noted on entry is put back.
  rt.SetDrawWidth(DR);
}

// Draws A_s starting at (X, Y), with TX and TY as the running pen, and leaves X at the end. BUN =
// 1 selects the fraction layout, which uses other scales and advances. The order of the branches
// matters: "." and "=" are tested before the exponent case, so a "^" carries over them to the next
// other character.
void Lesson::DrawFormulaChars() {
  TX = X, TY = Y;
  DR = rt.GetDrawWidth();
  rt.SetFontName(kGothic);
  rt.SetFontSize(16);
  rt.SetFontBold(true);
  const int c = static_cast<int>(CCC1);
  const bool inFraction = BUN == 1;
  auto glyph = [&](const std::string& s, float dx, float dy, float mx, float my) {
    rt.Text(TX + dx, TY + dy, s, mx, my, c);
  };
  auto stroke = [&](float x1, float y1, float x2, float y2) { rt.Line(TX + x1, TY + y1, TX + x2, TY + y2, c); };
  auto gothicBack = [&] {
    rt.SetFontName(kGothic);
    rt.SetFontSize(16);
    rt.SetFontItalic(false);
  };
  for (const std::string& ch : Chars(A_s)) {
    // "*" and "/" are shown as × and ÷. Inside a fraction those two fall through to later branches
    // instead of the ÷ and × branch.
    B_s = ch == "*" ? "×" : ch == "/" ? "÷" : ch;
    const bool letter = B_s == "a" || B_s == "x" || B_s == "c";
    if (B_s == "^") {
      JYOU = 1;
    } else if (B_s == ".") {
      glyph(".", -3, 14, 3, 2);
      TX += 8;
    } else if (B_s == "=") {
      rt.SetFontSize(14);
      glyph("=", 4, 0, 3, 3);
      gothicBack();
      TX += 32;
    } else if (JYOU == 1 && inFraction) {
      rt.SetFontSize(8);
      glyph(B_s, 0, -4, 6, 3);
      gothicBack();
      JYOU = 0;
      TX += 24;
    } else if (JYOU == 1) {
      glyph(B_s, 0, 0, 3, 2);
      JYOU = 0;
      TX += 24;
    } else if (letter) {
      rt.SetFontName(kSerif);
      rt.SetFontSize(8);
      rt.SetFontItalic(true);
      if (inFraction) glyph(B_s, 4, -16, 12, 5);
      else glyph(B_s, 4, -22, 10, 7);
      gothicBack();
      TX += inFraction ? 32 : 27;
    } else if ((B_s == "-" || B_s == "+") && inFraction) {
      rt.SetDrawWidth(5);
      stroke(6, 14, 26, 14);
      if (B_s == "+") stroke(16, 4, 16, 24);
      TX += 32;
    } else if (B_s == "-") {
      rt.SetDrawWidth(5);
      stroke(4, 20, 23, 20);
      TX += 27;
    } else if (B_s == "+") {
      rt.SetDrawWidth(5);
      stroke(4, 22, 23, 22);
      stroke(13, 10, 13, 34);
      TX += 27;
    } else if ((B_s == "×" || B_s == "÷") && !inFraction) {
      glyph(B_s, -4, 0, 2, 3);
      TX += 27;
    } else if (B_s == " ") {
      TX += 27;
    } else if (IsDoubleByte(B_s) && inFraction) {
      rt.SetFontSize(11);
      glyph(B_s, 0, 0, 3, 3);
      gothicBack();
      TX += 38;
    } else if (IsDoubleByte(B_s)) {
      glyph(B_s, 0, 0, 2, 3);
      TX += 34;
    } else if (inFraction) {
      glyph(B_s, 0, 0, 4, 2);
      TX += 32;
    } else {
      glyph(B_s, 0, 0, 3, 3);
      TX += 27;
    }
  }
  // The pen moves to where the text ended, and Y keeps its line.
  X = TX, Y = TY;
  rt.SetFontBold(false);
  rt.SetDrawWidth(DR);
}

// Splits A_s at its first "/" into a numerator and a denominator; without a "/" the denominator is
// empty. Both parts are measured with BUN = 1, so their widths follow the fraction spacing. The
// bar is as long as the wider part, and each part is centred over it. For example, widths 64 and
// 32 give NAGA 64 and a denominator shifted 16. The pen ends at the bar's right end, on the
// original line.
void Lesson::DrawFraction() {
  XT = X, YT = Y;
  int slash = KInstr(A_s, "/");
  RTASKAI1_s = slash ? KLeft(A_s, slash - 1) : A_s;
  RTASKAI2_s = slash ? KMid(A_s, slash + 1) : std::string();
  BUN = 1;
  A_s = RTASKAI1_s;
  MeasureFormula();
  TBSI = LLT;
  A_s = RTASKAI2_s;
  MeasureFormula();
  TBBO = LLT;
  BUN = 0;
  NAGA = TBSI >= TBBO ? TBSI : TBBO;
  TBSI1 = (NAGA - TBSI) / 2;
  TBBO1 = (NAGA - TBBO) / 2;
  rt.SetDrawWidth(4);
  // The bar lies 25 below the line and the numerator 10 above it. The denominator sits 28 down, or
  // 36 when it contains "^", which leaves room for the raised glyph.
  BSEN = YT + 25;
  rt.Line(XT, BSEN, XT + NAGA, BSEN, static_cast<int>(CCC1));
  rt.SetDrawWidth(DR);
  TBSIYAKX = XT + TBSI1;
  TBSIYAKY = YT - 10;
  TBBOYAKX = XT + TBBO1;
  TBBOYAKY = YT + (KInstr(RTASKAI2_s, "^") ? 36 : 28);
  BUN = 1;
  A_s = RTASKAI2_s;
  X = TBBOYAKX, Y = TBBOYAKY;
  DrawFormulaChars();
  A_s = RTASKAI1_s;
  X = TBSIYAKX, Y = TBSIYAKY;
  DrawFormulaChars();
  BUN = 0;
  X = XT + NAGA, Y = YT;
}

// Measures the width of A_s by typesetting it with the pen at x 0 and reading where X ends. The
// result goes into LLT. For example, "12" drawn outside a fraction advances 27 per digit and gives
// an LLT of 54.
void Lesson::MeasureFormula() {
  // Kept in locals as well: a fraction inside the text measures its parts with this routine.
  const float keptX = X, keptY = Y;
  const std::string keptA = A_s;
  XX1 = X, YY1 = Y, AA1_s = A_s;
  AA_s = A_s;
  X = 0, Y = 1800;  // below the page: nothing shows
  DrawFormula();
  LLT = X;
  X = keptX, Y = keptY, A_s = keptA;
  // XX1, YY1 and AA1_s are restored as well, because a nested measurement inside a fraction
  // overwrites them.
  XX1 = keptX, YY1 = keptY, AA1_s = keptA;
}

}  // namespace kit
