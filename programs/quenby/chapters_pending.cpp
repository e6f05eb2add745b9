// Chapters whose question types are not offered yet: their items show the item line again.
#include "programs/quenby/quenby.h"

namespace quenby {

std::vector<Quenby::QuestionType> Quenby::Chapter4Types() { return std::vector<QuestionType>(7); }

}  // namespace quenby
