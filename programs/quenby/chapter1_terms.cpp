// Chapter 1: terms and degree.
#include "programs/quenby/quenby.h"

namespace quenby {

std::vector<Quenby::QuestionType> Quenby::Chapter1Types() { return std::vector<QuestionType>(6); }

}  // namespace quenby
