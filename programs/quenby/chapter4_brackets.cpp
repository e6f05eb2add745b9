// Chapter 4, type ⑤: a(cx+dy)+b(ex+fy) simplified - each product announced by an arc from its
// multiplier to its term and written out, then like terms put together and collected.
#include "programs/quenby/chapter4_page.h"

namespace quenby {

using namespace plat;
using namespace ch4;

namespace {

// {1}..{6} T$(1)..T$(6) the pieces of the question, {7}..{10} T$(7)..T$(10) the products,
// {11} {12} T$(11), T$(12) the collected terms.
const Page kExample = {
    Erase{Abs(0), Abs(0), 1320, 2000},
    Text{false, "Q5 次の計算をしなさい。", 3, Xi1(), Yi1()},
    Text{false, "{1}", 0, Xi1(40), Yi1(120), ArcPoint(1, 15)},
    Text{false, "{2}", 0, kOnX, kOnY, ArcPoint(2, 50)},
    Text{false, "{3}", 0, kOnX, kOnY, ArcPoint(3, 30)},
    Text{false, "{4}", 0, kOnX, kOnY, ArcPoint(4, 27)},
    Text{false, "{5}", 0, kOnX, kOnY, ArcPoint(5, 50)},
    Text{false, "{6}", 0, kOnX, kOnY, ArcPoint(6, 30)},
    Arc{true, 9, {1, 0, 0}, {2, 0, 0}, -1, 1},
    Text{true, "={7}", 0, Xi1(), Yi1(70), kResult},
    Arc{true, 7, {1, 0, 0}, {3, 0, 0}, -1, 2},
    Text{true, "{8}", 0, Xi3(), Yi3(), kResult},
    Arc{true, 9, {4, 0, 0}, {5, 0, 0}, -1, 1},
    Text{true, "{9}", 0, Xi3(), Yi3(), kResult},
    Arc{true, 7, {4, 0, 0}, {6, 0, 0}, -1, 2},
    Text{true, "{10}", 0, Xi3(), Yi3(), kResult},
    Text{true, "={7}{9}{8}{10}", 0, Xi1(), Yi3(60)},
    Text{true, "={11}{12}", 5, Xi1(), Yi1(60)},
};

// Under a key, beside the last example; each line placed from the one before.
const Page kSummary = {
    Text{true, "<かっこのある式の計算>", 5, Xi1(80), Yi1()},
    Text{false, "① 分配法則を利用してかっこをはずす", 3, Xi1(), Yi1(50)},
    Text{false, "m(a+b)=ma+mb", 0, Xi1(80), Yi1(95)},
    Arc{false, 3, {0, 738, 245}, {0, 798, 245}, -1, 1},
    Arc{false, 7, {0, 738, 245}, {0, 846, 245}, -1, 2},
    Text{false, " 　負の数をかけるときは符号を変える", 5, Xi1(), Yi1(60)},
    Text{false, "② 項を並べかえる", 3, Xi1(), Yi1(50)},
    Text{false, "③ 同類項をまとめる", 3, Xi1(), Yi1(50)},
};

// Multipliers a = T(1), b = T(4) in -6..-2 and 2..6, a never the value kept in FMAESU;
// bracket coefficients in -5..-1 and 1..5; the collected coefficients not both 0.
void MakeNumbers(Quenby& q) {
  for (;;) {
    for (int i = 1; i <= 6; ++i) {
      q.T_a(i) = Int(q.Rnd() * 10 + 1) - 5;
      if (q.T_a(i) == 0) q.T_a(i) = -5;
    }
    if (q.T_a(1) == 1 || q.T_a(1) == -1) q.T_a(1) = 6 * q.T_a(1);
    if (q.T_a(4) == 1 || q.T_a(4) == -1) q.T_a(4) = 6 * q.T_a(4);
    q.T_a(7) = q.T_a(1) * q.T_a(2);
    q.T_a(8) = q.T_a(1) * q.T_a(3);
    q.T_a(9) = q.T_a(4) * q.T_a(5);
    q.T_a(10) = q.T_a(4) * q.T_a(6);
    q.T_a(11) = q.T_a(7) + q.T_a(9);
    q.T_a(12) = q.T_a(8) + q.T_a(10);
    if (q.T_a(11) == 0 && q.T_a(12) == 0) continue;
    if (q.T_a(1) == q.FMAESU) continue;
    q.FMAESU = q.T_a(1);
    return;
  }
}

// "(" and the first term of a bracket: (x, (-x, (2x.
std::string OpenBracket(float v, const std::string& number) {
  return v == 1 ? "(x" : v == -1 ? "(-x" : "(" + number + "x";
}

// The second term and ")": +y), -y), +3y), -3y).
std::string CloseBracket(float v, const std::string& number) { return SignedTerm(v, number) + "y)"; }

// A collected term: nothing for 0, the letter alone for 1 and -1.
std::string Collected(float v, const std::string& number, const char* letter, bool signFirst) {
  if (v == 0) return "";
  const std::string sign = v > 0 && signFirst ? "+" : "";
  if (v == 1 || v == -1) return (v == 1 ? sign : "-") + letter;
  return sign + number + letter;
}

std::vector<std::string> MakeTexts(Quenby& q) {
  q.RefreshNumberTexts();
  auto& T = q.T_a;
  auto& S = q.T_sa;
  S(2) = OpenBracket(T(2), S(2));
  S(3) = CloseBracket(T(3), S(3));
  if (T(4) > 0) S(4) = "+" + S(4);
  S(5) = OpenBracket(T(5), S(5));
  S(6) = CloseBracket(T(6), S(6));
  S(11) = Collected(T(11), S(11), "x", false);
  S(12) = Collected(T(12), S(12), "y", true);
  // The products are never 1 or -1: every multiplier is 2 or more in size.
  S(7) = S(7) + "x";
  S(8) = (T(8) > 0 ? "+" : "") + S(8) + "y";
  S(9) = (T(9) > 0 ? "+" : "") + S(9) + "x";
  S(10) = (T(10) > 0 ? "+" : "") + S(10) + "y";
  if (S(11).empty() && T(12) > 0) Shape(q, S(12), &kit::Lesson::DropPlus);
  return {S(1), S(2), S(3), S(4), S(5), S(6), S(7), S(8), S(9), S(10), S(11), S(12)};
}

}  // namespace

void Quenby::SumOfTwoBrackets() {
  Erase(0, 0, 1320, 1300);
  rt.SetDrawWidth(5);
  RunWorkedExamples([&] {
    MakeNumbers(*this);
    XI1 = 40, YI1 = 30;
    DrawPage(*this, kExample, MakeTexts(*this));
  });
  XI1 = 640, YI1 = 100;
  DrawPage(*this, kSummary);
}

}  // namespace quenby
