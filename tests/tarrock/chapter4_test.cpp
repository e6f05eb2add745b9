// Chapter 4: the tickets, walk-and-run and participants word problems; their pages key by key
// (texts, route diagram, tables, columns and what each erase takes away), and the answers over
// many seeds checked against the numbers of the problem.
#include <gtest/gtest.h>

#include <numeric>
#include <regex>
#include <string>
#include <vector>

#include "programs/tarrock/tarrock.h"
#include "tests/tarrock/pages.h"

namespace {

using namespace tarrock_test;

constexpr float C = kContinues;

std::vector<Mark> Join(std::vector<std::vector<Mark>> parts) {
  std::vector<Mark> all;
  for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// ---- tickets ----

struct Tickets {
  int t1, t2, t3, t4, f1, f2, adult, pupil;
};

std::string N(int n) { return std::to_string(n); }
std::string Coefficient(int n) { return n == 1 ? "" : N(n); }

// One question from key `k`: the problem on the right; after a key the left column cleared and
// the setting up one row per key; with the last row the solver replaces the problem; then the
// check and the answer on the left.
std::vector<Mark> TicketsQuestion(int k, const Tickets& q) {
  return {
      Erase(k, 600, 0, 2200, 1800),
      Text(k, "例1 ", 600, 30, 3),
      Text(k, "ある美術館の入館料は、おとな" + N(q.t1) + "人", C, 0, 0),
      Text(k, "と中学生" + N(q.t2) + "人で" + N(q.f1) + "円、おとな" + N(q.t3) + "人", 600, 80, 0),
      Text(k, "と中学生" + N(q.t4) + "人で" + N(q.f2) + "円です。おとな", 600, 130, 0),
      Text(k, "1人と中学生1人の入館料を求めなさい。", 600, 180, 0),
      Erase(k + 1, 0, 0, 600, 1800),
      Text(k + 1, "おとな1人の入館料をx円,", 40, 30, 7),
      Text(k + 1, "中学生1人の入館料をy円とすると、", 40, 80, 7),
      Text(k + 2, "おとな" + N(q.t1) + "人と中学生" + N(q.t2) + "人で" + N(q.f1) + "円", 40, 130, 0),
      Text(k + 3, Coefficient(q.t1) + "x+" + Coefficient(q.t2) + "y=" + N(q.f1), 40, 180, 3),
      Text(k + 4, "おとな" + N(q.t3) + "人と中学生" + N(q.t4) + "人で" + N(q.f2) + "円", 40, 230, 0),
      Text(k + 5, Coefficient(q.t3) + "x+" + Coefficient(q.t4) + "y=" + N(q.f2), 40, 280, 3),
      Erase(k + 5, 600, 0, 1920, 1300),
      Text(k + 5, "式　", 600, 30, 3),
      Solve(k + 5, 600, {float(q.t1), float(q.t2), float(q.f1), float(q.t3), float(q.t4), float(q.f2)}, "", 1),
      Text(k + 21, "これらは問題に適している。", 40, 380, 0),
      Text(k + 22, "答　おとな1人" + N(q.adult) + "円", 40, 430, 5),
      Text(k + 22, "中学生1人" + N(q.pupil) + "円", 116, 480, 5),
  };
}

// A count of 1 is a bare letter in the equations but "1" in the sentences. The second question
// erases only the right column: the first one's working stays on the left until its key.
TEST(TarrockTickets, TwoQuestions) {
  ExpectPagesKeyByKey({"4 ENTER 1 ENTER", {22, 22}}, 7,
                      Join({{Erase(0, 0, 0, 1600, 1800)},
                            TicketsQuestion(0, {6, 1, 1, 5, 1340, 900, 200, 140}),
                            TicketsQuestion(22, {3, 2, 2, 3, 880, 820, 200, 140})}));
}

// ---- tables ----

struct Table {
  float labelX, labelWidth;
  float columnX[3];
  float columnWidth;
  float rowY[4], rowHeight[4];
  const char* labels[4];
  std::string cells[4][3];
};

// The grid at key k (labels and header filled 13, value cells empty and white), nothing at
// k + 1, then the nine value cells one per key, row by row.
std::vector<Mark> TableMarks(int k, const Table& t) {
  std::vector<Mark> marks;
  for (int r = 0; r < 4; ++r) {
    marks.push_back(Cell(k, t.labelX, t.rowY[r], t.labelWidth, t.rowHeight[r], 13, t.labels[r]));
    for (int c = 0; c < 3; ++c)
      marks.push_back(Cell(k, t.columnX[c], t.rowY[r], t.columnWidth, t.rowHeight[r], r == 0 ? 13 : 15,
                           r == 0 ? t.cells[0][c] : ""));
  }
  int key = k + 1;
  for (int r = 1; r < 4; ++r)
    for (int c = 0; c < 3; ++c)
      marks.push_back(Cell(++key, t.columnX[c], t.rowY[r], t.columnWidth, t.rowHeight[r], 15, t.cells[r][c]));
  return marks;
}

// Lines from key k, one per key but the first two, which come with the key that erases the
// column from x.
std::vector<Mark> EquationMarks(int k, float x, const std::vector<std::pair<std::string, float>>& lines,
                                const std::vector<int>& colours, bool keyed = true) {
  std::vector<Mark> marks;
  for (size_t i = 0; i < lines.size(); ++i) {
    const int key = keyed ? k + (i < 2 ? 0 : static_cast<int>(i) - 1) : k;
    marks.push_back(Text(key, lines[i].first, x, lines[i].second, colours[i]));
  }
  return marks;
}

// ---- walk and run ----

// Walking 40 m a minute for 11 minutes, running 100 for 6: 1040 m, arriving at 10:17; the
// speeds' least common multiple 200 clears ② into 5x + 2y = 3400.
TEST(TarrockWalkRun, RouteTableEquationsAndSolver) {
  const std::vector<std::pair<std::string, float>> equations = {
      {"歩いた道のりをxm,", 30},      {"走った道のりをymとすると、", 80},
      {"道のりの関係から", 130},       {"x+y=1040…①", 180},
      {"時間の関係から", 230},         {"ﾀx/40ﾀ+ﾀy/100ﾀ=17…②", 280},
      {"②の分母をはらって", 340},     {"200(ﾀx/40ﾀ+ﾀy/100ﾀ)=200*17", 390},
      {"5x+2y=3400…③", 460},
  };
  const std::vector<int> colours = {7, 7, 0, 3, 0, 3, 0, 0, 3};
  const Table table = {40,
                       228,
                       {268, 382, 496},
                       114,
                       {400, 450, 500, 550},
                       {50, 50, 50, 70},
                       {"", "道のり(m)", "速さ(m／分)", "時間(分)"},
                       {{"歩き", "走り", "全体"}, {"x", "y", "1040"}, {"40", "100", "／"}, {"ﾀx/40ﾀ", "ﾀy/100ﾀ", "17"}}};
  ExpectPagesKeyByKey(
      {"4 ENTER 2 ENTER", {47}}, 7,
      Join({{Width(0, 5), Erase(0, 0, 0, 1600, 1800), Erase(0, 680, 0, 2280, 1800), Text(0, "例2 ", 680, 30, 3),
             Text(0, "Aさんは10時に家を出発して、", C, 0, 0), Text(0, "1040mはなれた駅に向かいました。", 680, 80, 0),
             Text(0, "はじめは分速40mで歩き、途中から", 680, 130, 0),
             Text(0, "分速100mで走りました。駅に10時", 680, 180, 0),
             Text(0, "17分に着いたとき、歩いた道のりと", 680, 230, 0), Text(0, "走った道のりは何mですか。", 680, 280, 0),
             // the route
             Erase(1, 0, 0, 680, 1800), Text(2, "10時", 40, 80, 0), Text(2, "家", 36, 206, 0),
             Text(2, "駅", 574, 206, 0), Line(2, 76, 230, 570, 230, 0), Arc(2, 76, 570, 230, -1, 90, 3, 0, "1040m", 0),
             Text(3, "毎分40m", 96, 230, 0), Disc(4, 266, 230, 6, 0), Line(4, 76, 230, 266, 230, 0),
             Line(4, 266, 230, 570, 230, 3), Text(4, "毎分100m", 304, 230, 3), Text(5, "10時17分", 382, 60, 0),
             Arc(6, 76, 266, 230, -1, 20, 5, 0, "xm", 5), Arc(6, 266, 570, 230, -1, 20, 5, 0, "ym", 5),
             Arc(7, 76, 570, 230, 1, 90, 3, 0, "17分", 0), Arc(8, 76, 266, 230, 1, 60, 5, 7, "", 0),
             Arc(8, 266, 570, 230, 1, 60, 5, 7, "", 0), Arc(9, 76, 266, 230, 1, 60, 5, 7, "ﾀx/40ﾀ分", 5),
             Arc(10, 266, 570, 230, 1, 60, 5, 7, "ﾀy/100ﾀ分", 5, 40)},
            TableMarks(11, table),
            {Erase(22, 680, 0, 3200, 1800)},
            EquationMarks(22, 680, equations, colours),
            {Erase(30, 40, 0, 680, 1800)},
            EquationMarks(30, 40, equations, colours, false),
            {Erase(30, 680, 0, 2000, 1300), Text(30, "式　", 680, 30, 3),
             Solve(30, 680, {1, 1, 1040, 5, 2, 3400}, "③", 1), Text(46, "これらは問題に適している。", 680, 550, 0),
             Text(47, "答　歩いた道のり440m", 40, 530, 5), Text(47, "走った道のり600m", 116, 580, 5)}}));
}

// ---- participants ----

// Boys up 5 %, girls up 25 %, from 100 and 20: 120 in all, up 10; the rates reduce to 1/20
// and 1/4, the multiplier is 20 and ③ has a bare x.
TEST(TarrockParticipants, TableEquationsAndSolver) {
  const std::vector<std::pair<std::string, float>> equations = {
      {"先月の男子の参加人数をx人,", 30},
      {"女子の参加人数をy人とすると、", 80},
      {"先月の参加人数の関係から", 130},
      {"x+y=120…①", 180},
      {"増えた人数の関係から", 230},
      {"ﾀ5/100ﾀx+ﾀ25/100ﾀy=10…②", 290},
      {" ②を整理して", 350},
      {"ﾀ1/20ﾀx+ﾀ1/4ﾀy=10", 410},
      {"20(ﾀ1/20ﾀx+ﾀ1/4ﾀy)=20*10", 480},
      {"x+5y=200…③", 550},
  };
  const Table table = {40,
                       160,
                       {200, 328, 456},
                       128,
                       {350, 400, 450, 500},
                       {50, 50, 50, 70},
                       {"", "先月(人)", "増加(％)", "増加(人)"},
                       {{"男子", "女子", "合計"}, {"x", "y", "120"}, {"5", "25", "／"}, {"ﾀ5/100ﾀx", "ﾀ25/100ﾀy", "10"}}};
  ExpectPagesKeyByKey(
      {"4 ENTER 3 ENTER", {37}}, 7,
      Join({{Width(0, 5), Erase(0, 0, 0, 1600, 1800), Erase(0, 0, 0, 680, 1800), Text(0, "例3 ", 40, 30, 3),
             Text(0, "先月の清掃活動参加者は男女", C, 0, 0), Text(0, "あわせて120人でした。今月は、", 40, 80, 0),
             Text(0, "先月に比べ、男子が5％、女子が", 40, 130, 0), Text(0, "25％それぞれ増えたため全体で", 40, 180, 0),
             Text(0, "10人増えました。先月の男子と", 40, 230, 0), Text(0, "女子の参加人数を求めなさい。", 40, 280, 0)},
            TableMarks(1, table),
            {Erase(12, 680, 0, 3200, 1800)},
            EquationMarks(12, 680, equations, {7, 7, 0, 3, 0, 3, 0, 0, 0, 3}),
            {Erase(20, 40, 0, 680, 1300), Text(20, "式　", 40, 30, 3), Solve(20, 40, {1, 1, 120, 1, 5, 200}, "③", 1),
             Text(36, "これらは問題に適している。", 40, 530, 0), Text(37, "答　男子100人,女子20人", 40, 580, 5)}}));
}

// ---- many questions ----

// The text of each line of the glyphs drawn since op `from`, in reading order.
std::string PageText(const Rig& rig, size_t from) {
  const auto ops = AllOps(rig);
  std::string s;
  for (const auto& [y, line] : Lines(Decode(ops, from, ops.size(), 639))) s += line + "\n";
  return s;
}

int Num(const std::ssub_match& m) { return std::stoi(m.str()); }

// One question with all its keys; the problem's text as first shown and the final page's.
struct QuestionRun {
  std::string problem, page;
};

QuestionRun RunQuestion(const std::string& item, int keys, int seed) {
  Rig rig("4 ENTER " + item + " ENTER " + Repeat("x", keys), seed);
  tarrock::Tarrock t(rig.rt);
  rig.Run([&] { t.MainStartup(); });
  EXPECT_FALSE(rig.rt.trapped);
  const auto ops = AllOps(rig);
  // The problem: what the page showed before the first key.
  size_t firstKey = 0;
  for (size_t i = 0, op = 0; i < rig.rec.entries.size(); ++i) {
    if (!rig.rec.entries[i].isKey) {
      ++op;
      continue;
    }
    if (rig.rec.entries[i].key == "x") {
      firstKey = op;
      break;
    }
  }
  const size_t entry = FirstErase(ops, 0, 0, 1600, 1800);
  std::string problem;
  for (const auto& [y, line] : Lines(Decode(ops, entry, firstKey, 639))) problem += line + "\n";
  for (const auto& [y, line] : Lines(Decode(ops, entry, ops.size(), 639))) EXPECT_FALSE(HasNegativeZero(line)) << line;
  return {problem, PageText(rig, entry)};
}

// The answers make the totals of the problem: each group's fee.
TEST(TarrockTickets, AnswersMakeBothTotals) {
  const std::regex group(R"(おとな(\d+)人と中学生(\d+)人で(\d+)円)");
  const std::regex adultAnswer(R"(答　おとな1人(\d+)円)"), pupilAnswer(R"(中学生1人(\d+)円)");
  for (int seed = 1; seed <= 120; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const QuestionRun r = RunQuestion("1", 22, seed);
    std::smatch g1, g2, a1, a2;
    ASSERT_TRUE(std::regex_search(r.page, g1, group)) << r.page;
    const std::string rest = g1.suffix();
    ASSERT_TRUE(std::regex_search(rest, g2, group)) << r.page;
    ASSERT_TRUE(std::regex_search(r.page, a1, adultAnswer)) << r.page;
    ASSERT_TRUE(std::regex_search(r.page, a2, pupilAnswer)) << r.page;
    const int adult = Num(a1[1]), pupil = Num(a2[1]);
    EXPECT_EQ(Num(g1[1]) * adult + Num(g1[2]) * pupil, Num(g1[3]));
    EXPECT_EQ(Num(g2[1]) * adult + Num(g2[2]) * pupil, Num(g2[3]));
    EXPECT_EQ(adult % 100, 0);
    EXPECT_TRUE(adult >= 200 && adult <= 600);
    EXPECT_TRUE(pupil * 10 == adult * 5 || pupil * 10 == adult * 6 || pupil * 10 == adult * 7) << pupil;
  }
}

// The distances answer both the distance and the arrival time; each part takes whole minutes.
TEST(TarrockWalkRun, AnswersMakeTheDistanceAndTheTime) {
  const std::regex problem(
      R"(例2Aさんは10時に家を出発して、\n(\d+)mはなれた駅に向かいました。\nはじめは分速(\d+)mで歩き、途中から\n分速(\d+)mで走りました。駅に10時\n(\d+)分に着いたとき)");
  const std::regex cleared(R"((\d*)x\+(\d*)y=(\d+)…③)");
  const std::regex walkedAnswer(R"(答　歩いた道のり(\d+)m)"), ranAnswer(R"(走った道のり(\d+)m)");
  for (int seed = 1; seed <= 120; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const QuestionRun r = RunQuestion("2", 47, seed);
    std::smatch p, a1, a2;
    ASSERT_TRUE(std::regex_search(r.problem, p, problem)) << r.problem;
    ASSERT_TRUE(std::regex_search(r.page, a1, walkedAnswer)) << r.page;
    ASSERT_TRUE(std::regex_search(r.page, a2, ranAnswer)) << r.page;
    const int distance = Num(p[1]), walk = Num(p[2]), run = Num(p[3]), minutes = Num(p[4]);
    const int walked = Num(a1[1]), ran = Num(a2[1]);
    EXPECT_FALSE(walk == 70 && run == 80);
    EXPECT_EQ(walked + ran, distance);
    EXPECT_EQ(walked % walk, 0);
    EXPECT_EQ(ran % run, 0);
    EXPECT_EQ(walked / walk + ran / run, minutes);
    // ③: ② times the speeds' least common multiple; a coefficient of 1 is a bare letter.
    std::smatch c;
    ASSERT_TRUE(std::regex_search(r.page, c, cleared)) << r.page;
    const int lcm = std::lcm(walk, run);
    EXPECT_EQ(c[1].str(), std::to_string(lcm / walk));
    EXPECT_EQ(c[2].str(), run == lcm ? "" : std::to_string(lcm / run));
    EXPECT_EQ(Num(c[3]), lcm * minutes);
  }
}

// The numbers answer last month's total and this month's increase.
TEST(TarrockParticipants, AnswersMakeTheTotalAndTheIncrease) {
  const std::regex problem(
      R"(あわせて(\d+)人でした。今月は、\n先月に比べ、男子が(\d+)％、女子が\n(\d+)％それぞれ増えたため全体で\n(\d+)人増えました)");
  const std::regex answer(R"(答　男子(\d+)人,女子(\d+)人)");
  const std::regex cleared(R"((\d*)x\+(\d*)y=(\d+)…③)");
  for (int seed = 1; seed <= 120; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const QuestionRun r = RunQuestion("3", 37, seed);
    std::smatch p, a;
    ASSERT_TRUE(std::regex_search(r.problem, p, problem)) << r.problem;
    ASSERT_TRUE(std::regex_search(r.page, a, answer)) << r.page;
    const int total = Num(p[1]), boysRate = Num(p[2]), girlsRate = Num(p[3]), increase = Num(p[4]);
    const int boys = Num(a[1]), girls = Num(a[2]);
    EXPECT_NE(boysRate, girlsRate);
    EXPECT_EQ(boys + girls, total);
    EXPECT_EQ(boys * boysRate + girls * girlsRate, increase * 100);
    // ③: the rates in lowest terms times their denominators' least common multiple; a
    // coefficient of 1 is a bare letter.
    std::smatch c;
    ASSERT_TRUE(std::regex_search(r.page, c, cleared)) << r.page;
    const int lcm = std::lcm(100 / std::gcd(boysRate, 100), 100 / std::gcd(girlsRate, 100));
    const int a3 = lcm * boysRate / 100, b3 = lcm * girlsRate / 100;
    EXPECT_EQ(c[1].str(), a3 == 1 ? "" : std::to_string(a3));
    EXPECT_EQ(c[2].str(), b3 == 1 ? "" : std::to_string(b3));
    EXPECT_EQ(Num(c[3]), a3 * boys + b3 * girls);
  }
}

// The item line: each problem returns to it on 1 without a note, ④ to the main menu; the pen
// width 5 of the speeds and percentages stays after them.
TEST(TarrockWordProblems, ItemLineAndThePenWidthLeftBehind) {
  Rig rig("4 ENTER 0 ENTER 5 ENTER 1 ENTER " + Repeat("x", 22) + "1 ENTER 2 ENTER " + Repeat("x", 47) +
              "1 ENTER 3 ENTER " + Repeat("x", 37) + "1 ENTER 4 ENTER 6 ENTER",
          5);
  tarrock::Tarrock t(rig.rt);
  EXPECT_TRUE(rig.Run([&] { t.MainStartup(); }));
  EXPECT_FALSE(rig.rt.trapped);
  EXPECT_EQ(rig.rt.GetDrawWidth(), 5);
}

}  // namespace
