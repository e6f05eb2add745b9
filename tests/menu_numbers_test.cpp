// Numbers typed at every program's main menu and item lines that are fractions, decimals or out
// of range: a fraction that comes out whole opens that item; one past the last item written as
// a fraction, a fraction that is not whole, a decimal and 0 show the menu or line again.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "tests/harness.h"
#include "tools/common/programs.h"

namespace {

using testing_harness::DrawOp;
using testing_harness::IsMenuPanel;
using testing_harness::PageText;
using testing_harness::Rig;
using testing_harness::TextAt;

// A main menu (chapter 0) or a chapter's item line. `line` is the item line as the page shows it
// (its digits full-width); `second` what item 2 shows: the main menu's chapter 2 item line, or
// a text of the page item 2's question type draws.
struct LineCase {
  int chapter;
  int items;
  std::string line;
  std::string second;
};

constexpr float kItemLineY = 666;

// The index (from 1) of each ENTER among the tokens.
std::vector<int> Enters(const std::string& tokens) {
  std::istringstream in(tokens);
  std::vector<int> out;
  int n = 0;
  for (std::string t; in >> t;) {
    ++n;
    if (t == "ENTER") out.push_back(n);
  }
  return out;
}

// What the menu or line shows once an entry is taken: the menu panel drawn again, or the item
// line again with nothing on the page above it.
void ExpectShownAgain(const LineCase& c, const std::vector<DrawOp>& after) {
  if (c.chapter == 0) {
    EXPECT_TRUE(std::any_of(after.begin(), after.end(), IsMenuPanel)) << "menu panel";
  } else {
    EXPECT_EQ(TextAt(after, kItemLineY), c.line);
    EXPECT_EQ(PageText(after), "");
  }
}

// Item 2 opened: the main menu's chapter 2 shows its item line, a type its page.
void ExpectSecondItem(const LineCase& c, const std::vector<DrawOp>& after) {
  if (c.chapter == 0) {
    EXPECT_EQ(TextAt(after, kItemLineY), c.second);
  } else {
    EXPECT_NE(PageText(after).find(c.second), std::string::npos) << PageText(after);
    EXPECT_NE(TextAt(after, kItemLineY), c.line);
  }
}

void ExpectNumbers(const std::string& program, const std::vector<LineCase>& cases) {
  for (const LineCase& c : cases) {
    SCOPED_TRACE(program + (c.chapter ? " chapter " + std::to_string(c.chapter) : std::string(" main menu")));
    // One past the last item as a fraction (2(n+1)/2), 7/2, 5.5 and 0, then 4/2.
    const std::string past = std::to_string(2 * (c.items + 1));
    std::string spelled;
    for (char d : past) spelled += std::string(1, d) + " ";
    const std::string entries = spelled + "/ 2 ENTER 7 / 2 ENTER 5 . 5 ENTER 0 ENTER 4 / 2 ENTER";
    const std::string keys = (c.chapter ? std::to_string(c.chapter) + " ENTER " : std::string()) + entries;
    Rig rig(keys, 1);
    const tools::ProgramShape* shape = tools::FindProgram(program);
    ASSERT_TRUE(shape);
    EXPECT_FALSE(rig.Run([&] { shape->start(rig.rt, nullptr); }));
    EXPECT_FALSE(rig.rt.trapped);
    std::vector<int> enters = Enters(keys);
    if (c.chapter) enters.erase(enters.begin());
    ASSERT_EQ(enters.size(), 5u);
    const char* const names[] = {"one past the last", "7/2", "5.5", "0"};
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(names[i]);
      ExpectShownAgain(c, rig.AfterKey(enters[static_cast<size_t>(i)]));
    }
    SCOPED_TRACE("4/2");
    ExpectSecondItem(c, rig.AfterKey(enters[4]));
  }
}

TEST(MenuNumbers, Quenby) {
  ExpectNumbers("quenby",
                {{0, 7, "", "①同類項１　②同類項２　③復習　④計算　⑤終了"},
                 {1, 7, "①単多判別　②項　③係数　④単項式の次数　⑤多項式の次数　⑥何次式　⑦終了",
                  "Q2次の多項式の項をいいなさい。"},
                 {2, 5, "①同類項１　②同類項２　③復習　④計算　⑤終了", "課2　次の式の同類項をいいなさい。"},
                 {3, 5, "①加法　②縦加法　③減法　④縦減法　⑤終了", "Q2　次の計算をしなさい。"},
                 {4, 8, "①分配　②分数×　③分配÷　④÷分数　⑤ａ（　）＋ｂ（　）　⑥通分練習　⑦分数形　⑧終了",
                  "Q2　分配法則を使って、次の計算をしなさい。"},
                 {5, 8, "①乗法　②累乗　③除法　④逆数　⑤÷分数　⑥乗除混合×÷　⑦÷÷　⑧終了", "Q2　次の計算をしなさい。"},
                 {6, 6, "①乗法　②分数　③累乗　④２種類　⑤整理して　⑥終了", "Q2x="}});
}

TEST(MenuNumbers, Solvane) {
  ExpectNumbers("solvane",
                {{0, 7, "", "①座標　②点　③切片　④傾き　⑤１次関数の式　⑥整数グラフ　⑦分数グラフ　⑧終了"},
                 {1, 5, "①代入　②表完成　③１次関数判定　④変化の割合　⑤終了", "Q2　関数y="},
                 {2, 8, "①座標　②点　③切片　④傾き　⑤１次関数の式　⑥整数グラフ　⑦分数グラフ　⑧終了",
                  "次の点を図に示しなさい。"},
                 {3, 7, "①グラフ→式整数　②分数　③傾きと１点　④切片と１点　⑤２点傾き　⑥２点連立　⑦終了",
                  "Q2図の直線の式を求めなさい。"},
                 {4, 6, "①グラフ上の点　②傾きと切片　③グラフ　④２点グラフ　⑤ｙ＝ｃ，χ＝ｃ　⑥終了",
                  "Q1次の方程式のグラフの傾きと切片をいいなさい。"},
                 {5, 3, "①グラフ→連立解　②グラフの交点　③終了", "Q2　次の2直線の交点の座標を求めなさい。"},
                 {6, 7, "①グラフの利用　②図形デモ　③ΑＢ上　④ＢＣ上　⑤ＣＤ上　⑥グラフ　⑦終了",
                  "長方形ABCDで、点PはAを出発して、"}});
}

// tarrock's main menu also holds a blank fifth item: it erases the page and shows the menu again.
TEST(MenuNumbers, Tarrock) {
  ExpectNumbers("tarrock", {{0, 6, "", "①たすひく　②加減倍数　③加減一般　④代入　⑤終了"},
                            {1, 4, "①１次方程式　②２元１次方程式　③連立方程式　④終了", "Q2x="},
                            {2, 5, "①たすひく　②加減倍数　③加減一般　④代入　⑤終了", "例2　"},
                            {3, 4, "①かっこ　②分数　③Α＝Ｂ＝Ｃ　④終了", "例2　次の連立方程式を解きなさい。"},
                            {4, 4, "①個数と代金　②速さ・時間・道のり　③割合　④終了", "例2Aさんは10時に家を出発して、"}});

  Rig rig("5 ENTER", 1);
  const tools::ProgramShape* shape = tools::FindProgram("tarrock");
  ASSERT_TRUE(shape);
  EXPECT_FALSE(rig.Run([&] { shape->start(rig.rt, nullptr); }));
  const std::vector<DrawOp> after = rig.AfterKey(2);
  size_t erase = after.size(), panel = after.size();
  for (size_t i = 0; i < after.size(); ++i) {
    const DrawOp& op = after[i];
    if (erase == after.size() && op.kind == DrawOp::kBox && op.x1 == 0 && op.y1 == 0 && op.x2 >= 1320 &&
        op.y2 >= 720 && op.colour == 15 && op.fill == 15)
      erase = i;
    if (panel == after.size() && IsMenuPanel(op)) panel = i;
  }
  EXPECT_LT(erase, panel) << "the page erased, then the menu";
  EXPECT_LT(panel, after.size()) << "the menu shown again";
}

TEST(MenuNumbers, Pelmora) {
  ExpectNumbers("pelmora",
                {{0, 4, "", "①連続数１　②連続数２　③２けた和　④２けた差　⑤表縦　⑥表斜め　⑦表四角　⑧終了"},
                 {1, 3, "①数の表し方　②倍数判定　③終了", "b,mを整数とするとき、次の数は10の倍数ですか。"},
                 {2, 8, "①連続数１　②連続数２　③２けた和　④２けた差　⑤表縦　⑥表斜め　⑦表四角　⑧終了",
                  "Q3　3つの続いた整数の和は3の倍数になることを、"},
                 {3, 4, "①移項÷　②入れ換え×　③かっこ　④終了", "Q2次の等式を【】内の文字について解きなさい。"}});
}

}  // namespace
