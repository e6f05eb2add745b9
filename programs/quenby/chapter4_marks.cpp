// Chapter 4's page engine and the marks its types share: arcs from a factor to its terms,
// cancellation strokes, fraction lines revealed part by part, term texts and the sign coin.
#include "programs/quenby/chapter4_page.h"

namespace quenby::ch4 {

using namespace plat;

namespace {

using Texts = std::vector<std::string>;

// Resolves a coordinate by adding `d` to the anchor its `From` names, with Abs giving `d` alone;
// with V(31) = 80, for example, V31(60) comes out as 140.
float Where(Quenby& q, At at) {
  switch (at.from) {
    case From::Abs:
      return at.d;
    case From::XI1:
      return q.XI1 + at.d;
    case From::YI1:
      return q.YI1 + at.d;
    case From::XI2:
      return q.XI2 + at.d;
    case From::XI3:
      return q.XI3 + at.d;
    case From::YI3:
      return q.YI3 + at.d;
    case From::U31:
      return q.U_a(31) + at.d;
    case From::V31:
      return q.V_a(31) + at.d;
  }
  return at.d;
}

// Arc points and starts are noted before the text is drawn, the rest after it.
void NoteBefore(Quenby& q, const Note& note) {
  if (note.kind == Note::ArcPoint) {
    // With ArcPoint's default `dx` of 27, X(k) lies 27 units right of where the text begins, on
    // the text's own line.
    q.X_a(note.k) = q.X + note.dx;
    q.Y_a(note.k) = q.Y;
  } else if (note.kind == Note::Start) {
    q.U_a(note.k) = q.X;
    q.V_a(note.k) = q.Y;
  }
}

// TBBOYAKX and TBBOYAKY are read only after DrawFormula has run, so denominator notes must wait
// until the text is drawn.
void NoteAfter(Quenby& q, const Note& note) {
  if (note.kind == Note::Denominator) {
    q.U_a(note.k) = q.TBBOYAKX;
    q.V_a(note.k) = q.TBBOYAKY;
  } else if (note.kind == Note::Result) {
    q.XI3 = q.X;
    q.YI3 = q.Y;
  }
}

// The start point is resolved and noted before the placeholders are filled and drawn. Afterwards
// the end point is copied into XI2 and YI1, so a following kOnX and kOnY row continues on the same
// line.
void Draw(Quenby& q, const Text& row, const Texts& texts) {
  if (row.key) q.WaitAnyKey();
  q.X = Where(q, row.x);
  q.Y = Where(q, row.y);
  NoteBefore(q, row.note);
  NoteBefore(q, row.also);
  q.CCC1 = static_cast<float>(row.colour);
  q.AA_s = kit::FillStepText(row.text, texts);
  q.DrawFormula();
  q.XI2 = q.X;
  q.YI1 = q.Y;
  NoteAfter(q, row.note);
  NoteAfter(q, row.also);
}

// An `End` with k = 0 ignores the arc points and uses `dx`, `dy` as page coordinates.
float EndX(Quenby& q, const End& end) { return end.k == 0 ? end.dx : q.X_a(end.k) + end.dx; }
float EndY(Quenby& q, const End& end) { return end.k == 0 ? end.dy : q.Y_a(end.k) + end.dy; }

// Width HABA is always 1 and AAA_s is emptied, so no arc carries a label.
void Draw(Quenby& q, const Arc& row, const Texts&) {
  if (row.key) q.WaitAnyKey();
  q.ZX0 = EndX(q, row.from);
  q.ZY0 = EndY(q, row.from);
  q.ZX1 = EndX(q, row.to);
  q.ZY1 = EndY(q, row.to);
  q.CCC2 = static_cast<float>(row.colour);
  q.HOUKOU = row.houkou;
  q.HABA = 1;
  q.TAKASA = row.takasa;
  q.AAA_s.clear();
  q.DrawDottedArc();
}

// The box runs from the resolved corner across `width` and down `height`.
void Draw(Quenby& q, const Erase& row, const Texts&) {
  const float x = Where(q, row.x), y = Where(q, row.y);
  q.Erase(x, y, x + row.width, y + row.height);
}

void Draw(Quenby& q, const Reveal& row, const Texts& texts) {
  if (row.key) q.WaitAnyKey();
  const float y = Where(q, row.y);
  std::string numerator;
  for (const std::string& piece : row.numerator) numerator += kit::FillStepText(piece, texts);
  const std::string denominator = kit::FillStepText(row.denominator, texts);

  // Unseen on the background: the places of the parts and of the bar.
  q.CCC1 = 15;
  q.X = q.XI1, q.Y = y;
  q.AA_s = "=ﾀ" + numerator + "/" + denominator + "ﾀ";
  q.DrawFormula();
  // The unseen pass records the numerator start in U(1), V(1) and the denominator's top-left in
  // U(2), V(2). This overwrites any values earlier notes left there.
  q.U_a(1) = q.TBSIYAKX, q.V_a(1) = q.TBSIYAKY;
  q.U_a(2) = q.TBBOYAKX, q.V_a(2) = q.TBBOYAKY;

  q.CCC1 = static_cast<float>(row.ink);
  q.X = q.XI1, q.Y = y;
  q.AA_s = "=";
  q.DrawFormula();
  q.rt.SetDrawWidth(4);
  q.BSEN = q.YT + 25;
  q.rt.Line(q.XT, q.BSEN, q.XT + q.NAGA, q.BSEN, row.ink);
  q.rt.SetDrawWidth(5);

  q.WaitAnyKey();
  q.BUN = 1;
  q.CCC1 = static_cast<float>(row.partInk);
  q.X = q.U_a(2), q.Y = q.V_a(2);
  q.AA_s = denominator;
  q.DrawFormula();

  bool first = true;
  for (const std::string& piece : row.numerator) {
    q.WaitAnyKey();
    q.BUN = 1;
    q.CCC1 = static_cast<float>(row.partInk);
    // Only the first piece starts at the recorded numerator start; each later piece goes on from
    // XI2, where the previous piece ended.
    q.X = first ? q.U_a(1) : q.XI2;
    q.Y = q.V_a(1);
    q.AA_s = kit::FillStepText(piece, texts);
    q.DrawFormula();
    q.XI2 = q.X;
    q.YI1 = q.Y;
    first = false;
  }
  // BUN is set to 1 before each part is drawn and cleared here once the whole line is done.
  q.BUN = 0;
}

void Draw(Quenby& q, const Work& row, const Texts&) {
  if (row.key) q.WaitAnyKey();
  row.step(q);
}

}  // namespace

// Rows are drawn in page order, with std::visit picking the Draw overload for each row's type;
// every row shares the same `texts`.
void DrawPage(Quenby& q, const Page& page, const std::vector<std::string>& texts) {
  for (const Row& row : page) std::visit([&](const auto& r) { Draw(q, r, texts); }, row);
}

// For example, with two digits and the defaults of 27 and 40, the stroke runs from (x, y + 40) to
// (x + 54, y).
void StrikeProduct(Quenby& q, const Strike& s) {
  q.rt.Line(s.x, s.y + s.rise, s.x + s.perDigit * s.digits, s.y, 3);
  q.CCC1 = 3;
  q.X = s.x, q.Y = s.y - 30;
  q.AA_s = s.quotient;
  q.DrawFormula();
  q.rt.Line(s.dx, s.dy + 28, s.dx + s.perDigit * s.denominatorDigits, s.dy, 3);
  q.CCC1 = 3;
  q.X = s.dx, q.Y = s.dy + 28;
  q.AA_s = "1";
  if (s.compactOne) q.DrawCompactFormula();
  else q.DrawFormula();
}

// Coin overwrites P, so a caller has to read any earlier P before tossing.
float Coin(Quenby& q) {
  q.P = Int(q.Rnd() * 2);
  return q.P == 0 ? -1.0f : 1.0f;
}

// For example, 3 with "3" gives "+3", while -4 with "-4" is returned unchanged.
std::string SignedTerm(float v, const std::string& numberText) {
  if (v == 1) return "+";
  if (v == -1) return "-";
  return v > 0 ? "+" + numberText : numberText;
}

void MeasureBracketMinus(Quenby& q) {
  q.A_s = "(-";
  q.MeasureFormula();
}

}  // namespace quenby::ch4
