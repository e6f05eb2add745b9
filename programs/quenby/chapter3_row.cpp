// Chapter 3: adding and subtracting polynomials in a row.
#include "programs/quenby/quenby.h"

namespace quenby {

std::vector<Quenby::QuestionType> Quenby::Chapter3Types() { return std::vector<QuestionType>(4); }

void Quenby::Chapter3AddRow() {}
void Quenby::Chapter3SubtractRow() {}

}  // namespace quenby
