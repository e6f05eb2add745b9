// Chapter 4, type ③: last month's boys and girls from this month's increases in per cent. The
// question takes 37 keys:
//   keys  1-11  the table under the problem (kParticipantsTable)
//   keys 12-20  the two equations in the right column, the increase equation reduced and
//               cleared (kEquations); with key 20 the solver's system in the left column
//   keys 21-35  the solver's steps
//   keys 36-37  the check sentence, then the answer.
// In the texts of the tables, {n} stands for T$(n).
#include <string>
#include <vector>

#include "programs/tarrock/tarrock.h"

namespace tarrock {

using namespace plat;
using kit::Copy;
using kit::Ref;
using kit::StepTable;

namespace {

const Tarrock::WordTable kParticipantsTable = {
    40, 160, {200, 328, 456}, 128,
    {{350, 50, "", {"男子", "女子", "合計"}},
     {400, 50, "先月(人)", {"x", "y", "{3}"}},
     {450, 50, "増加(％)", {"{1}", "{2}", "／"}},
     {500, 70, "増加(人)", {"ﾀ{1}/100ﾀx", "ﾀ{2}/100ﾀy", "{6}"}}},
};

const StepTable kProblem = {
    {false, "例3 ", 3, Ref::Abs, 40, Ref::Abs, 30, Copy::XY},
    {false, "先月の清掃活動参加者は男女", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, "あわせて{3}人でした。今月は、", 0, Ref::Abs, 40, Ref::Abs, 80, Copy::XY},
    {false, "先月に比べ、男子が{1}％、女子が", 0, Ref::Abs, 40, Ref::Abs, 130, Copy::XY},
    {false, "{2}％それぞれ増えたため全体で", 0, Ref::Abs, 40, Ref::Abs, 180, Copy::XY},
    {false, "{6}人増えました。先月の男子と", 0, Ref::Abs, 40, Ref::Abs, 230, Copy::XY},
    {false, "女子の参加人数を求めなさい。", 0, Ref::Abs, 40, Ref::Abs, 280, Copy::XY},
};

// In the right column; the first two lines come with the key that clears it.
const StepTable kEquations = {
    {false, "先月の男子の参加人数をx人,", 7, Ref::Abs, 680, Ref::Abs, 30, Copy::XY},
    {false, "女子の参加人数をy人とすると、", 7, Ref::Abs, 680, Ref::Abs, 80, Copy::XY},
    {true, "先月の参加人数の関係から", 0, Ref::Abs, 680, Ref::Abs, 130, Copy::XY},
    {true, "x+y={3}…①", 3, Ref::Abs, 680, Ref::Abs, 180, Copy::XY},
    {true, "増えた人数の関係から", 0, Ref::Abs, 680, Ref::Abs, 230, Copy::XY},
    {true, "ﾀ{1}/100ﾀx+ﾀ{2}/100ﾀy={6}…②", 3, Ref::Abs, 680, Ref::Abs, 290, Copy::XY},
    {true, " ②を整理して", 0, Ref::Abs, 680, Ref::Abs, 350, Copy::XY},
    {true, "ﾀ{8}/{7}ﾀx+ﾀ{10}/{9}ﾀy={6}", 0, Ref::Abs, 680, Ref::Abs, 410, Copy::XY},
    {true, "{11}(ﾀ{8}/{7}ﾀx+ﾀ{10}/{9}ﾀy)={11}*{6}", 0, Ref::Abs, 680, Ref::Abs, 480, Copy::XY},
    {true, "{12}x+{13}y={14}…③", 3, Ref::Abs, 680, Ref::Abs, 550, Copy::XY},
};

}  // namespace

// Boys up T(1) per cent and girls T(2) (5 to 30, in fives, never equal) from X and Y (20 to
// 100, in twenties): T(3) in all, up T(4) + T(5) = T(6). ② with the rates reduced to
// T(8)/T(7) and T(10)/T(9), times T(11), their denominators' least common multiple, is ③
// T(12)x + T(13)y = T(14).
void Tarrock::ParticipantsType() {
  MIGI = 680, HIDARI = 40;
  rt.SetDrawWidth(5);
  Erase(0, 0, 1600, 1800);
  NO = 0;
  RunWorkedExamples([&] {
    T_a(1) = 5 * Int(Rnd() * 5 + 1);
    T_a(2) = 5 * Int(Rnd() * 5 + 1);
    if (T_a(2) == T_a(1)) T_a(2) = T_a(2) + 5;
    X = 20 * Int(Rnd() * 5 + 1);
    Y = 20 * Int(Rnd() * 5 + 1);
    T_a(3) = X + Y;
    T_a(4) = Div(T_a(1) * X, 100);
    T_a(5) = Div(T_a(2) * Y, 100);
    T_a(6) = T_a(4) + T_a(5);
    DS = T_a(1), DB = 100;
    ReduceFraction();
    T_a(8) = DS, T_a(7) = DB;
    DS = T_a(2), DB = 100;
    ReduceFraction();
    T_a(10) = DS, T_a(9) = DB;
    DSM1 = T_a(8), DBM1 = T_a(7), DSM2 = T_a(10), DBM2 = T_a(9);
    AddFractions();
    T_a(11) = DB, T_a(12) = DS1, T_a(13) = DS2;
    T_a(14) = T_a(11) * T_a(6);
    U_a(1) = 1, U_a(2) = 1, U_a(3) = T_a(12), U_a(4) = T_a(13);
    V_a(1) = T_a(3), V_a(2) = T_a(14);
    RefreshNumberTexts();
    if (T_a(12) == 1) T_sa(12).clear();
    if (T_a(13) == 1) T_sa(13).clear();
    const std::vector<std::string> texts = NumberTexts(14);

    XI0 = HIDARI;
    XI1 = XI0 + 81;
    YI1 = 30;
    Erase(0, 0, MIGI, 1800);
    DrawSteps(kProblem, texts);
    // Keys 1 to 11: the table.
    RevealTable(kParticipantsTable, texts);
    // Keys 12 to 20: the equations on the right.
    WaitAnyKey();
    XI0 = XI1 = MIGI;
    YI1 = 30;
    Erase(MIGI, 0, 3200, 1800);
    DrawSteps(kEquations, texts);
    // Still key 20: the solver on the left, where the problem and the table were.
    Erase(HIDARI, 0, MIGI, 1300);
    NASI = 1;
    SolveInColumn(HIDARI, "式　", "③");
    NASI = 0;
    // Keys 36 and 37: the check just above the solver's last line, then the answer.
    DrawSteps({
        {true, "これらは問題に適している。", 0, Ref::Abs, 40, Ref::YI1, -20, Copy::XY},
        {true, "答　男子" + TX_s + "人,女子" + TY_s + "人", 5, Ref::Abs, 40, Ref::YI1, 50, Copy::XY},
    });
    NO = NO + 1;
  });
}

}  // namespace tarrock
