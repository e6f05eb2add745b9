// A question type's fixed list of questions.
#pragma once

#include <vector>

namespace quenby {

// Entry n's texts go to T$(n), T$(10+n) and T$(20+n); a null text leaves its slot as it was.
struct BankEntry {
  const char* first;
  const char* second;
  const char* third;
};

using QuestionBank = std::vector<BankEntry>;

}  // namespace quenby
