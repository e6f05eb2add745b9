// Chapter 4: word problems set up as a system and solved by the elimination solver. This file
// holds the item line, the tables the problems fill in, and the tickets problem; the
// walk-and-run and the participants problems have their own files.
#include <string>
#include <vector>

#include "programs/tarrock/tarrock.h"

namespace tarrock {

using namespace plat;
using kit::Copy;
using kit::Ref;
using kit::StepTable;

void Tarrock::WordProblemsChapter() {
  RunItemLine("①個数と代金　②速さ・時間・道のり　③割合　④終了", kit::OnEntry::kNothing, *this,
              {&Tarrock::TicketsType, &Tarrock::WalkRunType, &Tarrock::ParticipantsType});
}

std::vector<std::string> Tarrock::NumberTexts(int n) {
  std::vector<std::string> texts;
  for (int i = 1; i <= n; ++i) texts.push_back(T_sa(i));
  return texts;
}

namespace {

// One cell at (x, y), w by h, its text centred, border 3.
void Cell(Tarrock& t, float x, float y, float w, float h, int fill, const std::string& text) {
  t.X = x, t.Y = y, t.HABA = w, t.TATE = h;
  t.CCC1 = 0, t.CCC2 = 3, t.CCC3 = static_cast<float>(fill);
  t.A_s = text;
  t.DrawBoxedFormula();
}

}  // namespace

void Tarrock::DrawTableGrid(const WordTable& table, const std::vector<std::string>& texts) {
  for (int r = 0; r < 4; ++r) {
    const WordTable::Row& row = table.rows[r];
    Cell(*this, table.labelX, row.y, table.labelWidth, row.height, 13, kit::FillStepText(row.label, texts));
    for (int c = 0; c < 3; ++c) {
      if (r == 0) Cell(*this, table.columnX[c], row.y, table.columnWidth, row.height, 13, row.cells[c]);
      else Cell(*this, table.columnX[c], row.y, table.columnWidth, row.height, 15, "");
    }
  }
}

void Tarrock::FillTableCell(const WordTable& table, int row, int column, const std::vector<std::string>& texts) {
  const WordTable::Row& r = table.rows[row];
  Cell(*this, table.columnX[column], r.y, table.columnWidth, r.height, 15,
       kit::FillStepText(r.cells[column], texts));
}

void Tarrock::RevealTable(const WordTable& table, const std::vector<std::string>& texts) {
  WaitAnyKey();
  DrawTableGrid(table, texts);
  WaitAnyKey();
  for (int row = 1; row <= 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      WaitAnyKey();
      FillTableCell(table, row, column, texts);
    }
  }
}

// Entrance fees of a museum: an adult's X = 100·n (n 2 to 6), a pupil's Y = X·r/10 (r 5 to 7);
// the first group T(1) adults and T(2) pupils paid F(1), the second T(3) and T(4) paid F(2).
// The problem stands in the right column, the setting up in the left; then the solver takes
// the right column.
void Tarrock::TicketsType() {
  Erase(0, 0, 1600, 1800);
  MIGI = 600, HIDARI = 40;
  NO = 0;
  RunWorkedExamples([&] {
    const float n = Int(Rnd() * 5 + 2);
    const float r = Int(Rnd() * 3 + 5);
    X = 100 * n;
    Y = X * r / 10;
    T_a(1) = Int(Rnd() * 4 + 3);
    T_a(2) = Int(Rnd() * 2 + 1);
    T_a(3) = Int(Rnd() * 2 + 1);
    T_a(4) = Int(Rnd() * 4 + 3);
    F_a(1) = T_a(1) * X + T_a(2) * Y;
    F_a(2) = T_a(3) * X + T_a(4) * Y;
    U_a(1) = T_a(1), U_a(2) = T_a(2), U_a(3) = T_a(3), U_a(4) = T_a(4);
    V_a(1) = F_a(1), V_a(2) = F_a(2);
    RefreshNumberTexts();
    for (int i = 1; i <= 4; ++i) T_sa(10 + i) = T_a(i) == 1 ? "" : T_sa(i);

    XI0 = MIGI;
    XI1 = XI0 + 81;
    YI1 = 30;
    Erase(MIGI, 0, MIGI + 1600, 1800);
    DrawSteps({
        {false, "例1 ", 3, Ref::Abs, 600, Ref::Abs, 30, Copy::XY},
        {false, "ある美術館の入館料は、おとな" + T_sa(1) + "人", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
        {false, "と中学生" + T_sa(2) + "人で" + F_sa(1) + "円、おとな" + T_sa(3) + "人", 0, Ref::Abs, 600, Ref::Abs, 80,
         Copy::XY},
        {false, "と中学生" + T_sa(4) + "人で" + F_sa(2) + "円です。おとな", 0, Ref::Abs, 600, Ref::Abs, 130, Copy::XY},
        {false, "1人と中学生1人の入館料を求めなさい。", 0, Ref::Abs, 600, Ref::Abs, 180, Copy::XY},
    });

    WaitAnyKey();
    XI0 = XI1 = HIDARI;
    YI1 = 30;
    Erase(0, 0, MIGI, 1800);
    DrawSteps({
        {false, "おとな1人の入館料をx円,", 7, Ref::Abs, 40, Ref::Abs, 30, Copy::XY},
        {false, "中学生1人の入館料をy円とすると、", 7, Ref::Abs, 40, Ref::Abs, 80, Copy::XY},
        {true, "おとな" + T_sa(1) + "人と中学生" + T_sa(2) + "人で" + F_sa(1) + "円", 0, Ref::Abs, 40, Ref::Abs, 130,
         Copy::XY},
        {true, T_sa(11) + "x+" + T_sa(12) + "y=" + F_sa(1), 3, Ref::Abs, 40, Ref::Abs, 180, Copy::XY},
        {true, "おとな" + T_sa(3) + "人と中学生" + T_sa(4) + "人で" + F_sa(2) + "円", 0, Ref::Abs, 40, Ref::Abs, 230,
         Copy::XY},
        {true, T_sa(13) + "x+" + T_sa(14) + "y=" + F_sa(2), 3, Ref::Abs, 40, Ref::Abs, 280, Copy::XY},
    });
    YI3 = YI1;

    Erase(MIGI, 0, MIGI + 1320, 1300);  // the problem goes
    NASI = 1;
    SolveInColumn(MIGI, "式　", "");
    NASI = 0;

    XI0 = XI1 = HIDARI;
    YI1 = YI3 + 50;
    DrawSteps({
        {true, "これらは問題に適している。", 0, Ref::Abs, 40, Ref::YI1, 50, Copy::XY},
        {true, "答　おとな1人" + TX_s + "円", 5, Ref::Abs, 40, Ref::YI1, 50, Copy::XY},
        {false, "中学生1人" + TY_s + "円", 5, Ref::Abs, 116, Ref::YI1, 50, Copy::XY},
    });
    NO = NO + 1;
  });
}

}  // namespace tarrock
