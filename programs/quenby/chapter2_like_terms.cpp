// Chapter 2: like terms.
#include "programs/quenby/quenby.h"

namespace quenby {

std::vector<Quenby::QuestionType> Quenby::Chapter2Types() { return std::vector<QuestionType>(4); }

}  // namespace quenby
