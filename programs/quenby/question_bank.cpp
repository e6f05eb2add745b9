/*
 * Copies a question bank into T$() and moves the current entry NO through it in turn, wrapping
 * back to the first.
 */
#include "programs/quenby/quenby.h"

namespace quenby {

void Quenby::StoreBank(const QuestionBank& bank) {
  for (size_t i = 0; i < bank.size(); ++i) {
    const BankEntry& e = bank[i];
    const float n = static_cast<float>(i + 1);
    if (e.first) T_sa(n) = e.first;
    if (e.second) T_sa(10 + n) = e.second;
    if (e.third) T_sa(20 + n) = e.third;
  }
}

void Quenby::NextInTurn(const QuestionBank& bank) {
  NO = NO + 1;
  // With a bank of 3 entries, NO goes 1, 2, 3, then back to 1.
  if (NO > static_cast<float>(bank.size())) NO = 1;
}

}  // namespace quenby
