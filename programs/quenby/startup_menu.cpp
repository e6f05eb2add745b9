// Start-up, the main menu and the chapters' item lines.
#include <array>
#include <vector>

#include "programs/quenby/quenby.h"

namespace quenby {

using namespace plat;

namespace {

// The chapter's item line text, what the toolkit does to the work area on entry, and its question
// types in the order of the items.
struct ChapterFrame {
  const char* itemLine;
  kit::OnEntry onEntry;
  std::vector<Quenby::QuestionType> types;
};

// Items 1..n-1 are question types; item n returns to the main menu.
const std::array<ChapterFrame, 6>& Chapters() {
  // Built once, on the first call. Chapter 4's list holds seven null entries, one for each item
  // before its 終了.
  static const std::array<ChapterFrame, 6> chapters = {{
      {"①単多判別　②項　③係数　④単項式の次数　⑤多項式の次数　⑥何次式　⑦終了", kit::OnEntry::kClearWorkArea, Quenby::Chapter1Types()},
      {"①同類項1　②同類項2　③復習　④計算　⑤終了", kit::OnEntry::kClearWorkArea, Quenby::Chapter2Types()},
      {"①加法　②縦加法　③減法　④縦減法　⑤終了", kit::OnEntry::kNothing, Quenby::Chapter3Types()},
      {"①分配　②分数×　③分配÷　④÷分数　⑤a( )+b( )　⑥通分練習　⑦分数形　⑧終了", kit::OnEntry::kNothing,
       Quenby::Chapter4Types()},
      {"①乗法　②累乗　③除法　④逆数　⑤÷分数　⑥乗除混合×÷　⑦÷÷　⑧終了", kit::OnEntry::kNothing,
       Quenby::Chapter5Types()},
      {"①乗法　②分数　③累乗　④2種類　⑤整理して　⑥終了", kit::OnEntry::kNothing, Quenby::Chapter6Types()},
  }};
  return chapters;
}

// Six chapter entries and 終了 last; the first value steps by 60 from 120, the second alternates
// between 13 and 15.
constexpr std::array<kit::MenuItem, 7> kMenuItems = {{
    {120, 13, "1　項、次数"},
    {180, 15, "2　同類項"},
    {240, 13, "3　多項式の加減"},
    {300, 15, "4　多項式と数の乗除"},
    {360, 13, "5　単項式の乗除"},
    {420, 15, "6　式の値"},
    {480, 13, "7　終了"},
}};

}  // namespace

void Quenby::MainStartup() {
  // All arrays are sized inside RunTrapped before MainMenu runs, so every chapter reached from the
  // menu finds them dimensioned.
  RunTrapped([this] {
    StartUp("quenby");
    F_sa.Dim(40);
    F_a.Dim(40);
    T_sa.Dim(80);
    T_a.Dim(80);
    X_a.Dim(50);
    Y_a.Dim(50);
    X_sa.Dim(20);
    Y_sa.Dim(20);
    RAB_sa.Dim(10);
    U_a.Dim(40);
    V_a.Dim(40);
    U_sa.Dim(40);
    V_sa.Dim(40);
    MainMenu();
  });
}

void Quenby::MainMenu() {
  std::vector<kit::ItemEntry> chapters;
  // Menu entry n runs RunChapter(n); chapter is captured by value, so each entry keeps its own
  // number.
  for (int chapter = 1; chapter <= 6; ++chapter) chapters.emplace_back([this, chapter] { RunChapter(chapter); });
  RunMainMenu(kMenuItems, chapters);
}

void Quenby::RunChapter(int chapter) {
  // chapter counts from 1 as on the menu, so chapter 1 reads Chapters()[0]; it must be 1 to 6.
  const ChapterFrame& frame = Chapters()[static_cast<size_t>(chapter - 1)];
  RunItemLine(frame.itemLine, frame.onEntry, *this, frame.types);
}

}  // namespace quenby
