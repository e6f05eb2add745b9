// Chapter 3, type ③: systems written as one chain A=B=C, taken in turn from a table of ten.
// The constant is used twice, A=C and B=C, and the solver solves the two in the right column.
#include <string>
#include <utility>

#include "programs/tarrock/tarrock.h"

namespace tarrock {

using namespace plat;
using kit::Copy;
using kit::Ref;

namespace {

// Row r: a·x + b·y = c·x + d·y = k, loaded into F(5r+1) to F(5r+5). The solution before any
// exchange is noted beside each row.
constexpr float kChains[10][5] = {
    {4, 1, 3, -1, 7},     // x = 2, y = -1
    {3, -4, -1, 4, 2},    // x = 2, y = 1
    {3, -7, -3, 5, -2},   // x = 4, y = 2
    {1, 4, -3, 2, 7},     // x = -1, y = 2
    {3, -7, 13, -5, 38},  // x = 1, y = -5
    {1, 1, 4, 3, 1},      // x = -2, y = 3
    {1, -1, 5, 1, 3},     // x = 1, y = -2
    {2, 3, -1, -4, 5},    // x = 7, y = -3
    {5, 2, -1, -2, 4},    // x = 2, y = -3
    {-3, -1, 3, 2, -1},   // x = 1, y = -2
};

}  // namespace

void Tarrock::ChainType() {
  Erase(0, 0, 1600, 1800);
  NO = 0;
  RunWorkedExamples([&] {
    for (int r = 0; r < 10; ++r)
      for (int i = 0; i < 5; ++i) F_a(5 * r + i + 1) = kChains[r][i];
    if (NO == 10) NO = 0;
    for (int i = 1; i <= 4; ++i) U_a(i) = F_a(5 * NO + i);
    V_a(1) = F_a(5 * NO + 5);
    V_a(2) = V_a(1);
    // At random: the letters change places, or the two expressions, or both, or nothing.
    Q = Int(Rnd() * 4 + 1);
    if (Q == 2 || Q == 3) {
      std::swap(U_a(1), U_a(3));
      std::swap(U_a(2), U_a(4));
    }
    if (Q == 1 || Q == 3) {
      std::swap(U_a(1), U_a(2));
      std::swap(U_a(3), U_a(4));
    }
    T_a(1) = U_a(1), T_a(2) = U_a(2), T_a(11) = U_a(3), T_a(12) = U_a(4), T_a(13) = V_a(2);
    RefreshNumberTexts();
    for (int i : {1, 2, 11, 12}) T_sa(i) = CoefficientText(T_a(i));
    for (int i : {2, 12})
      if (T_a(i) > 0) T_sa(i) = "+" + T_sa(i);

    XI0 = XI1 = 40;
    YI1 = 30;
    Erase(0, 0, 1320, 1300);
    DrawSteps({
        {false, "例3　次の連立方程式を解きなさい。", 7, Ref::Abs, 40, Ref::Abs, 30, Copy::XY},
        {false, T_sa(1) + "x" + T_sa(2) + "y=" + T_sa(11) + "x" + T_sa(12) + "y=" + T_sa(13), 3, Ref::XI1, 80,
         Ref::YI1, 60, Copy::XY},
        {true, T_sa(13) + "を2回使って", 0, Ref::XI1, 0, Ref::YI1, 60, Copy::XY},
        {false, "連立方程式をつくると", 0, Ref::XI1, 0, Ref::YI1, 60, Copy::XY},
    });
    WaitAnyKey();
    NASI = 0;
    SolveInColumn(560, "　", "");
    NO = NO + 1;
  });
  ClosingNote(40, YI1 - 150, "A=B=C の形の連立方程式", "は、A,B,Cのうち", "一番簡単な式を2回使う。");
}

}  // namespace tarrock
