// Chapter 6: applications of linear functions. The chapter's item line, and type ①: a walk
// from home to a shop and on to a park read off its distance-time graph, the equation of the
// last leg and the distance from home after 70 minutes.
#include <cmath>

#include "programs/solvane/solvane.h"

namespace solvane {

using namespace plat;
using kit::Copy;
using kit::Ref;
using kit::StepTable;

namespace {

const StepTable kWalkIntro = {
    {false, "家を出発して、途中、店で買い物をしてから、公園まで行きました。図は、", 0, Ref::XI1, 0, Ref::YI1, 0,
     Copy::XY},
    {false, "出発して", 0, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
    {false, "x分後", 3, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, "に、家から", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, "ykm", 3, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, "の地点にいるとしたグラフです。", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
};

// The four questions of the first page: marker, question, answer slot, and how far below the
// line before each the marker and the slot stand.
struct WalkQuestion {
  const char* marker;
  const char* question;
  const char* slot;
  float markerGap, slotGap;
};

const WalkQuestion kWalkQuestions[4] = {
    {"①", "家から公園までの道のりは？", "    km ", 60, 50},
    {"②", "公園に着いた時間は？", "出発して    分後", 50, 50},
    {"③", "家から店までの道のりは？", "    km", 50, 50},
    {"④", "店に着くまでの歩く速さは？", "分速    km", 50, 60},
};

const StepTable kSecondPage = {
    {false, "⑤", 7, Ref::XI1, 0, Ref::YI1, 0, Copy::XY},
    {false, "店を出てから公園までのxとyの関係は？", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, "⑥", 7, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
    {false, "70分後は、家から何kmの地点？", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
};

// Texts: 1 T$(3), 2 F$(3), 3 T$(4), 4 F$(4), 5 F$(5), 6 T$(5), 7 X$(3), 8 T$(6), 9 F$(6),
// 10 T$(7), 11 F$(7), 12 X$(4), 13 FU$, 14 X$(5), 15 X$(6), 16 F$(12), 17 T$(12), 18 X$(9),
// 19 X$(7), 20 X$(8).
const StepTable kLineBC = {
    {false, "⑤", 7, Ref::XI1, 0, Ref::YI1, 20, Copy::XY},
    {false, "直線BCの式を y=ax+b とすると", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {true, "B({1},{2}),C({3},{4}) だから", 0, Ref::XI1, 34, Ref::YI1, 50, Copy::XY},
    {true, "a=", 3, Ref::XI1, 0, Ref::YI1, 60, Copy::XY},
    {false, "ﾀ{4}-{2}/{3}-{1}ﾀ=", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {true, "ﾀ{5}/{6}ﾀ=", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, "{7}", 3, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {true, "y={7}x+b", 3, Ref::XI1, 0, Ref::YI1, 70, Copy::XY},
    {false, "に", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, "x={1},y={2}", 3, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, "を代入して", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {true, "{2}={7}*{1}+b ", 0, Ref::XI1, 0, Ref::YI1, 70, Copy::XY},
    {true, "b=ﾀ{8}*{2}/{8}ﾀ-ﾀ{9}*{1}/{8}ﾀ", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {true, "=ﾀ{10}-{11}/{8}ﾀ=", 0, Ref::XI1, 0, Ref::YI1, 70, Copy::XY},
    {false, "{12}", 3, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {true, "  y={7}x{13}{14}", 5, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {true, "⑥", 7, Ref::XI1, 0, Ref::YI1, 60, Copy::XY},
};

const StepTable kSubstitute70 = {
    {false, "この式に", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {false, "x=70", 3, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
    {false, "を代入して", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
};

// Runs 5 below the line of ⑥, right of the substitution.
const StepTable kDistanceAt70 = {
    {false, "y=", 3, Ref::XI1, 0, Ref::YI1, -45, Copy::XY},
    {true, "{7}*70{13}{14}", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {true, "={15}{13}{14}", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {true, "=ﾀ{16}/{17}ﾀ{18}=", 0, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {true, "{19}", 3, Ref::XI2, 0, Ref::YI1, 0, Copy::XY},
    {true, "{20}kmの地点", 5, Ref::XI1, 120, Ref::YI1, 70, Copy::XY},
};

}  // namespace

void Solvane::ApplicationChapter() {
  const kit::ItemEntry entries[] = {
      [this] { WalkGraphProblem(); }, [this] { RectangleDemoSetUp(); }, [this] { AreaOnSide(1); },
      [this] { AreaOnSide(2); },      [this] { AreaOnSide(3); },        [this] { AreaGraph(); },
  };
  RunItemLine("①グラフの利用　②図形デモ　③AB上　④BC上　⑤CD上　⑥グラフ　⑦終了", kit::OnEntry::kNothing, entries);
}

void Solvane::WalkGraphNumbers() {
  // Arrival at the shop, the stay there and arrival at the park, each one of three.
  static constexpr float kShop[3][2] = {{20, 3}, {30, 3}, {20, 2}};
  static constexpr float kStay[3] = {20, 10, 20};
  static constexpr float kPark[3][2] = {{110, 7}, {100, 6}, {100, 8}};
  auto reduce = [this](float ds, float db) {
    DS = ds, DB = db;
    ReduceFraction();
  };
  auto pick = [this] { return static_cast<int>(Int(Rnd() * 3 + 1)) - 1; };
  do {
    int k = pick();
    T_a(2) = kShop[k][0], F_a(2) = kShop[k][1];
    k = pick();
    T_a(3) = T_a(2) + kStay[k], F_a(3) = F_a(2);
    k = pick();
    T_a(4) = kPark[k][0], F_a(4) = kPark[k][1];

    reduce(F_a(2), T_a(2));
    X_sa(1) = A2_s, X_sa(2) = A3_s;
    T_a(5) = T_a(4) - T_a(3), F_a(5) = F_a(4) - F_a(3);
    reduce(F_a(5), T_a(5));
    F_a(6) = DS, T_a(6) = DB, X_sa(3) = A2_s;
    T_a(7) = T_a(6) * F_a(3), F_a(7) = F_a(6) * T_a(3);
    F_a(8) = T_a(7) - F_a(7);
    reduce(F_a(8), T_a(6));
    F_a(9) = DS, T_a(8) = DB, X_sa(4) = A3_s, X_sa(5) = A2_s;
  } while (F_a(8) == 0);  // the last leg's line would pass through the origin

  // 70a and b over their common denominator.
  reduce(70 * F_a(6), T_a(6));
  F_a(11) = DS, T_a(11) = DB, X_sa(6) = A2_s;
  reduce(T_a(11), T_a(8));
  T_a(12) = X4, T_a(17) = X3;
  F_a(12) = Div(F_a(11) * T_a(8), T_a(17));
  F_a(13) = Div(F_a(9) * T_a(11), T_a(17));
  F_a(14) = F_a(12) + F_a(13);
  RefreshNumberTexts();
  F_sa(15) = NumberTextOf(std::fabs(F_a(13)));
  FU_s = F_a(8) > 0 ? "+" : "";
  FU2_s = F_a(13) < 0 ? "-" : "+";
  X_sa(9) = FU2_s + "ﾀ" + F_sa(15) + "/" + T_sa(12) + "ﾀ";
  reduce(F_a(14), T_a(12));
  X_sa(7) = A3_s, X_sa(8) = A2_s;
}

// A point of the walk: time t in minutes, distance d in km, ten minutes to a cell.
void Solvane::WalkPoint(float t, float d, float r, int colour, const char* label, float dx, float dy) {
  XG = t, YG = d;
  R = r, CCC3 = static_cast<float>(colour);
  AAA_s = label;
  KASANARIX = dx, KASANARIY = dy;
  BAIX = 10, BAIY = 1;
  PlotPoint();
}

// The plane of the walk with its top at ggy, and the walk's three legs on it.
void Solvane::PlotWalk(float ggy) {
  GGX = 720, GGY = ggy;
  AA1 = 0, AA2 = 120, BAIX = 10;
  BB1 = 0, BB2 = 8, BAIY = 1;
  SIZE = 40, CCC2 = 4, NASI = -1;
  DrawCoordinatePlane();
  DrawScaleNumbers();
  const float times[4] = {0, T_a(2), T_a(3), T_a(4)};
  const float distances[4] = {0, F_a(2), F_a(3), F_a(4)};
  for (int k = 1; k <= 4; ++k) {
    WalkPoint(times[k - 1], distances[k - 1], 1, 3, "", 0, 0);
    X_a(k) = GX, Y_a(k) = GY;
  }
  rt.SetDrawWidth(8);
  for (int k = 1; k <= 3; ++k) rt.Line(X_a(k), Y_a(k), X_a(k + 1), Y_a(k + 1), 3);
  rt.SetDrawWidth(5);
}

void Solvane::WalkGraphProblem() {
  auto piece = [this](const std::string& text, int colour, float x, float y) {
    X = x, Y = y, CCC1 = static_cast<float>(colour);
    AA_s = text;
    DrawFormula();
    XI2 = X, YI1 = Y;
  };
  auto eraseSlot = [this](int k) { Erase(0, V_a(k), 640, V_a(k) + 48); };
  RunWorkedExamples([&] {
    Erase(0, 0, 1600, 1800);
    XI1 = 40, YI1 = 30;
    rt.SetDrawWidth(5);
    WalkGraphNumbers();

    // First page: the graph and four questions read off it.
    DrawSteps(kWalkIntro);
    PlotWalk(YI1 + 70);
    for (int k = 1; k <= 4; ++k) {
      const WalkQuestion& q = kWalkQuestions[k - 1];
      piece(q.marker, 7, XI1, YI1 + q.markerGap);
      piece(q.question, 0, XI2, YI1);
      V_a(k) = YI1 + q.slotGap;
      piece(q.slot, 3, XI1 + 34, V_a(k));
    }
    WaitAnyKey();
    WalkPoint(T_a(4), F_a(4), 6, 5, "C", 0, -20);
    eraseSlot(1);
    WaitAnyKey();
    piece(F_sa(4) + "km ", 3, XI1 + 34, V_a(1));
    WaitAnyKey();
    eraseSlot(2);
    piece("出発して " + T_sa(4) + "分後", 3, XI1 + 34, V_a(2));
    WaitAnyKey();
    WalkPoint(T_a(2), F_a(2), 6, 5, "A", 0, -20);
    eraseSlot(3);
    WaitAnyKey();
    piece(F_sa(2) + "km", 3, XI1 + 34, V_a(3));
    WaitAnyKey();
    eraseSlot(4);
    piece(X_sa(2), 0, XI1 + 34, V_a(4));
    piece(" 分速 " + X_sa(1) + "km", 3, XI2, YI1);

    // Second page: the equation of the last leg, and where the walker is after 70 minutes.
    WaitAnyKey();
    Erase(0, 0, 1600, 1800);
    XI1 = 40, YI1 = 30;
    rt.SetDrawWidth(5);
    DrawSteps(kSecondPage);
    PlotWalk(50);
    WalkPoint(T_a(4), F_a(4), 6, 5, "C", 27, -5);
    WalkPoint(T_a(2), F_a(2), 6, 5, "A", 0, -20);

    const std::vector<std::string> texts = {T_sa(3), F_sa(3),  T_sa(4), F_sa(4), F_sa(5),
                                            T_sa(5), X_sa(3),  T_sa(6), F_sa(6), T_sa(7),  F_sa(7),  X_sa(4),
                                            FU_s,    X_sa(5),  X_sa(6), F_sa(12), T_sa(12), X_sa(9), X_sa(7),
                                            X_sa(8)};
    WaitAnyKey();
    WalkPoint(T_a(3), F_a(3), 6, 5, "B", 0, -20);
    YI1 = V_a(1) - 60;
    DrawSteps(kLineBC, texts);
    WalkPoint(70, Div(70 * F_a(6), T_a(6)) + Div(F_a(9), T_a(8)), 6, 5, "D", 0, -20);
    DrawSteps(kSubstitute70, texts);
    WaitAnyKey();
    XI1 = XI2 + 40;
    DrawSteps(kDistanceAt70, texts);
  });
}

}  // namespace solvane
