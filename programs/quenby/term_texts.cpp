// Term texts as the polynomial chapters write them.
#include "programs/quenby/quenby.h"

namespace quenby {

std::string TermText(float v) { return v == 0 ? "" : kit::SignedCoefficientText(v); }

void Shape(Quenby& q, std::string& text, void (kit::Lesson::*routine)()) {
  q.A_s = text;
  (q.*routine)();
  text = q.A_s;
}

void DropPlusOf(Quenby& q, std::string& text) { Shape(q, text, &kit::Lesson::DropPlus); }

}  // namespace quenby
