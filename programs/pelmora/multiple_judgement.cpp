// Chapter 1, type ②: is each of ten expressions in two letters a multiple of k?
#include <array>
#include <utility>

#include "programs/pelmora/pelmora.h"

namespace pelmora {

using namespace plat;
using kit::Ref;

namespace {

// {1} {2} the letters p and q, {3} the divisor k, {4} {5} the constants c1 and c2.
const std::vector<QuestionLine> kQuestion = {
    {Ref::XI0, 0, 30,
     {{0, "  ", 0}, {0, "{1},{2}", 3}, {8, "を整数とするとき、次の数は", 0}, {8, "{3}", 3}, {8, "の倍数ですか。", 0}},
     0},
};

// Lines ① to ⑥ from XI1 of the left column.
const std::vector<QuestionLine> kLeftColumn = {
    {Ref::XI1, 0, 110, {{0, "① ", 0}, {0, "{3}({1}+{4})", 3}, {0, "…", 0}}, 1},
    {Ref::XI1, 0, 190, {{0, "② ", 0}, {0, "{3}({1}-{5})", 7}, {0, "…", 0}}, 2},
    {Ref::XI1, 0, 270, {{0, "③ ", 0}, {0, "{3}({1}+{2})", 3}, {0, "…", 0}}, 3},
    {Ref::XI1, 0, 350, {{0, "④ ", 0}, {0, "{3}({1}-{2})", 7}, {0, "…", 0}}, 4},
    {Ref::XI1, 0, 430, {{0, "⑤ ", 0}, {0, "{3}({1}+{2}+{5})", 3}, {0, "…", 0}}, 5},
    {Ref::XI1, 0, 510, {{0, "⑥ ", 0}, {0, "{3}({1}-{2}-{4})", 7}, {0, "…", 0}}, 6},
};

// Lines ⑦ to ⑩ from XI1 of the right column.
const std::vector<QuestionLine> kRightColumn = {
    {Ref::XI1, 0, 110, {{0, "⑦ ", 0}, {0, "{3}{1}{2}", 7}, {0, "…", 0}}, 7},
    {Ref::XI1, 0, 190, {{0, "⑧ ", 0}, {0, "{3}({1}{2}-{5})", 3}, {0, "…", 0}}, 8},
    {Ref::XI1, 0, 280, {{0, "⑨ ", 0}, {0, "{3}*ﾀ{1}/{2}ﾀ", 7}, {0, "…", 0}}, 9},
    {Ref::XI1, 0, 370, {{0, "⑩ ", 0}, {0, "{3}(ﾀ{1}/{2}ﾀ+{4})", 3}, {0, "…", 0}}, 10},
};

// The verdicts are fixed by line, whatever the numbers.
const std::vector<SlotAnswer> kVerdicts = {
    {1, "倍数", nullptr}, {2, "倍数", nullptr}, {3, "倍数", nullptr}, {4, "倍数", nullptr},
    {5, "倍数", nullptr}, {6, "倍数", nullptr}, {7, "倍数", nullptr}, {8, "倍数", nullptr},
    {9, "倍数ではない", nullptr}, {10, "倍数ではない", nullptr},
};

constexpr std::array<std::pair<const char*, const char*>, 6> kLetterPairs = {{
    {"i", "m"}, {"a", "k"}, {"k", "n"}, {"b", "m"}, {"m", "n"}, {"n", "p"},
}};

}  // namespace

void Pelmora::MultipleJudgement() {
  Erase(0, 0, 1760, 1300);
  NO = 0;
  RunWorkedExamples([&] {
    Erase(0, 0, 1760, 1800);
    T_a(1) = Int(Rnd() * 6 + 1);
    T_a(5) = Int(Rnd() * 9 + 3);
    F_a(1) = Int(Rnd() * (T_a(5) - 1) + 1);
    F_a(2) = Int(Rnd() * (T_a(5) - 1) + 1);
    RefreshNumberTexts();
    const auto& pair = kLetterPairs[static_cast<size_t>(T_a(1)) - 1];
    T_sa(1) = pair.first;
    T_sa(2) = pair.second;
    XI0 = 40, XI1 = XI0 + 27, YI1 = 30;
    const std::vector<std::string> args = {T_sa(1), T_sa(2), T_sa(5), F_sa(1), F_sa(2)};
    DrawQuestionLines(kQuestion, args);
    DrawQuestionLines(kLeftColumn, args);
    XI0 = 600, XI1 = XI0 + 27, YI1 = 30;
    DrawQuestionLines(kRightColumn, args);
    RevealAnswers(kVerdicts, args);
  });
}

}  // namespace pelmora
