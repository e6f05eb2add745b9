// Chapter 1: terms and degree. Six show-and-reveal drills over fixed question banks; leaving a
// drill writes the definition of its notion under the last question.
#include "programs/quenby/quenby.h"

namespace quenby {

using namespace plat;
using kit::Copy;
using kit::Ref;
using kit::StepTable;

// A drill of this chapter. Its rows take {1} = T$(NO) (type ③: T$(NO1)), {2} = T$(10+NO),
// {3} = T$(20+NO).
struct Quenby::TermsDrill {
  float pageHeight;  // erased from (0, 0), 1760 wide, on entry
  float areaX1, areaY1, areaX2, areaY2;  // erased before every question
  bool stepped;  // NO walks the bank in order and NO1 picks the letter part at random
  // Entry n's three texts feed T$(n), T$(10+n) and T$(20+n). Every bank in this file holds six to
  // ten entries, so these three ranges of T$ never overlap.
  QuestionBank bank;
  // The first row is the heading and the second shows the expression. The last row gives the
  // answer.
  StepTable question;
  // Drawn once with no texts, after RunWorkedExamples returns, below whatever the last question
  // left on the page.
  StepTable closing;
};

namespace {

using Drill = Quenby::TermsDrill;

// The first five entries are polynomials and the last five are monomials. The answer comes from
// the middle text, which is why this drill's answer row uses {2}, not {3}.
const Drill kMonomialOrPolynomial = {
    1300, 0, 30, 1600, 230, false,
    {
        {"4x-2a", "多項式", nullptr},
        {"6x^2+3x", "多項式", nullptr},
        {"8a^2b-5", "多項式", nullptr},
        {"3x^2-4x+6", "多項式", nullptr},
        {"4abc+16ab-8bc", "多項式", nullptr},
        {"4x", "単項式", nullptr},
        {"-6x^2", "単項式", nullptr},
        {"-2x", "単項式", nullptr},
        {"a", "単項式", nullptr},
        {"-5", "単項式", nullptr},
    },
    {
        {false, "Q1　単項式、多項式のどちらですか。", 3, Ref::XI0, 0, Ref::YI1, 0, Copy::Y},
        {false, "{1}", 0, Ref::XI1, 80, Ref::YI1, 60, Copy::XY},
        {true, "{2}", 5, Ref::XI1, 80, Ref::YI1, 60, Copy::None},
    },
    {
        {false, "単項式", 5, Ref::XI0, 0, Ref::YI1, 150, Copy::XY},
        {false, "数や文字についての", 0, Ref::XI0, 40, Ref::YI1, 50, Copy::XY},
        {false, "乗法だけでできている式", 0, Ref::XI0, 40, Ref::YI1, 50, Copy::XY},
        {false, "例…3a,xy,p^2,c,-5", 0, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
        {false, "多項式", 5, Ref::XI0, 0, Ref::YI1, 50, Copy::XY},
        {false, "単項式の和の形で表された式", 0, Ref::XI0, 40, Ref::YI1, 50, Copy::XY},
        {false, "例…500-c,10a+2b", 0, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
    },
};

// Each entry holds the expression, the same expression as a sum with its negative terms in
// brackets, and the list of terms. For example "5a-b-6" becomes "5a+(-b)+(-6)" and then
// "5a,-b,-6".
const Drill kTermsOfPolynomial = {
    1300, 40, 30, 760, 280, false,
    {
        {"3a^2-2a+1", "3a^2+(-2a)+1", "3a^2,-2a,1"},
        {"5a-b-6", "5a+(-b)+(-6)", "5a,-b,-6"},
        {"8-4a+b", "8+(-4a)+b", "8,-4a,b"},
        {"-3a^2+2a-1", "-3a^2+2a+(-1)", "-3a^2,2a,-1"},
        {"-5a-b-6", "-5a+(-b)+(-6)", "-5a,-b,-6"},
        {"8-4a-b", "8+(-4a)+(-b)", "8,-4a,-b"},
        {"-3a^2-2a+1", "-3a^2+(-2a)+1", "-3a^2,-2a,1"},
        {"5a+b-6", "5a+b+(-6)", "5a,b,-6"},
        {"-8-4a+b", "-8+(-4a)+b", "-8,-4a,b"},
        {"-8-4a-b", "-8+(-4a)+(-b)", "-8,-4a,-b"},
    },
    {
        {false, "Q2 次の多項式の項をいいなさい。", 3, Ref::XI0, 0, Ref::YI1, 0, Copy::Y},
        {false, "{1}", 0, Ref::XI1, 40, Ref::YI1, 60, Copy::XY},
        {true, "={2}", 0, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
        {true, "項…", 3, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
        {false, "{3}", 5, Ref::XI2, 10, Ref::YI1, 0, Copy::XY},
    },
    {
        {false, "項", 5, Ref::XI0, 0, Ref::YI1, 60, Copy::XY},
        {false, "多項式の１つ１つの単項式", 0, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
    },
};

// Letter parts by NO1; coefficient parts and answers by NO.
const Drill kCoefficient = {
    1500, 0, 30, 680, 230, true,
    {
        {"a", "", "1"},
        {"x^2", "3", "3"},
        {"b", "-4", "-4"},
        {"x", "ﾀ1/2ﾀ", "ﾀ1/2ﾀ"},
        {"a^2", "-", "-1"},
        {"ab", "-ﾀ2/3ﾀ", "-ﾀ2/3ﾀ"},
    },
    {
        {false, "Q3　{1}の係数をいいなさい。", 3, Ref::XI0, 0, Ref::YI1, 0, Copy::Y},
        {false, "{2}{1}", 0, Ref::XI1, 120, Ref::YI1, 70, Copy::XY},
        {true, "{3}", 5, Ref::XI2, 64, Ref::YI1, 0, Copy::XY},
    },
    {
        {false, "係数", 5, Ref::XI0, 0, Ref::YI1, 60, Copy::XY},
        {false, "数と文字の積のとき、その数のこと", 0, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
    },
};

// The answer is the number of letters multiplied together, so "7x^3y" gives 3+1 = 4. "5ab" appears
// twice, at entries 4 and 7, so a random pick lands on it twice as often.
const Drill kDegreeOfMonomial = {
    1300, 40, 30, 720, 230, false,
    {
        {"4x", nullptr, "1"},
        {"3x^2", nullptr, "2"},
        {"-2b", nullptr, "1"},
        {"5ab", nullptr, "2"},
        {"-2a^2", nullptr, "2"},
        {"7x^3y", nullptr, "4"},
        {"5ab", nullptr, "2"},
        {"-2abc", nullptr, "3"},
        {"7x^3y^2", nullptr, "5"},
    },
    {
        {false, "Q4　次の式の次数をいいなさい。", 3, Ref::XI0, 0, Ref::YI1, 0, Copy::Y},
        {false, "{1}", 0, Ref::XI1, 120, Ref::YI1, 60, Copy::XY},
        {true, "{3}", 5, Ref::XI2, 64, Ref::YI1, 0, Copy::None},
    },
    {
        {false, "単項式の次数", 5, Ref::XI0, 0, Ref::YI1, 60, Copy::XY},
        {false, "かけあわされている文字の個数", 0, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
    },
};

// The answer is the largest degree among the terms: "-x^2y^3+y^2" has degrees 5 and 2, giving 5.
const Drill kDegreeOfPolynomial = {
    1300, 40, 30, 760, 230, false,
    {
        {"3x^2-4x+6", nullptr, "2"},
        {"2x+5", nullptr, "1"},
        {"-7a+6", nullptr, "1"},
        {"-x^2+4y+3", nullptr, "2"},
        {"a-b+5", nullptr, "1"},
        {"-3x^2+x+2", nullptr, "2"},
        {"5x-2y", nullptr, "1"},
        {"-x^2y^3+y^2", nullptr, "5"},
        {"a^2b-ab+2a", nullptr, "3"},
    },
    {
        {false, "Q5　次の式の次数をいいなさい。", 3, Ref::XI0, 0, Ref::YI1, 0, Copy::Y},
        {false, "{1}", 0, Ref::XI1, 40, Ref::YI1, 60, Copy::XY},
        {true, "{3}", 5, Ref::XI2, 40, Ref::YI1, 0, Copy::None},
    },
    {
        {false, "多項式の次数", 5, Ref::XI0, 0, Ref::YI1, 60, Copy::XY},
        {false, "各項の次数で、最大の次数", 0, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
    },
};

// The answer names the polynomial's degree: "5a^2b^2x^2-2y" has 2+2+2 = 6 as its highest term
// degree, so it is "6次式".
const Drill kDegreeName = {
    1300, 40, 30, 680, 240, false,
    {
        {"3x^2-4x+6", nullptr, "2次式"},
        {"2x+5", nullptr, "1次式"},
        {"-7a", nullptr, "1次式"},
        {"-abx^2+4by+3", nullptr, "4次式"},
        {"a-b^2y^3+5", nullptr, "5次式"},
        {"-3y^2", nullptr, "2次式"},
        {"5a^2b^2x^2-2y", nullptr, "6次式"},
        {"-x^3+y^2", nullptr, "3次式"},
        {"a^2b-ab+2a", nullptr, "3次式"},
    },
    {
        {false, "Q6　次の式は何次式ですか。", 3, Ref::XI0, 0, Ref::YI1, 0, Copy::Y},
        {false, "{1}", 0, Ref::XI1, 40, Ref::YI1, 60, Copy::XY},
        {true, "{3}", 5, Ref::XI1, 40, Ref::YI1, 50, Copy::XY},
    },
    {
        {false, "何次式", 5, Ref::XI0, 0, Ref::YI1, 80, Copy::XY},
        {false, "次数が1なら1次式、2なら2次式", 0, Ref::XI1, 0, Ref::YI1, 50, Copy::XY},
    },
};

}  // namespace

std::vector<Quenby::QuestionType> Quenby::Chapter1Types() {
  // The order follows the Q1 to Q6 headings of the drills.
  return {&Quenby::TermsMonomialOrPolynomial, &Quenby::TermsOfPolynomial,     &Quenby::TermsCoefficient,
          &Quenby::TermsMonomialDegree,       &Quenby::TermsPolynomialDegree, &Quenby::TermsDegreeName};
}

// Each type only hands its table to RunTermsDrill.
void Quenby::TermsMonomialOrPolynomial() { RunTermsDrill(kMonomialOrPolynomial); }
void Quenby::TermsOfPolynomial() { RunTermsDrill(kTermsOfPolynomial); }
void Quenby::TermsCoefficient() { RunTermsDrill(kCoefficient); }
void Quenby::TermsMonomialDegree() { RunTermsDrill(kDegreeOfMonomial); }
void Quenby::TermsPolynomialDegree() { RunTermsDrill(kDegreeOfPolynomial); }
void Quenby::TermsDegreeName() { RunTermsDrill(kDegreeName); }

// Clears the page, then repeats the question through RunWorkedExamples: it loads the bank, picks
// an entry, resets the pen positions, clears the question area and draws the rows. After the
// questions end, it draws the closing definition.
void Quenby::RunTermsDrill(const TermsDrill& drill) {
  // Held as float because it scales Rnd() when picking NO or NO1.
  const float size = static_cast<float>(drill.bank.size());
  Erase(0, 0, 1760, drill.pageHeight);
  // Reset only on entry, not per question, so the in-turn walk starts over each time the drill is
  // opened and then carries on across its questions.
  if (drill.stepped) NO = 0;
  RunWorkedExamples([&] {
    StoreBank(drill.bank);
    if (drill.stepped) {
      NextInTurn(drill.bank);
      // With Rnd() in [0,1), this gives 1..size. Take size 6 and Rnd() = 0.5: Int(4) = 4. In a
      // stepped drill, this random value picks only the letter part.
      NO1 = Int(Rnd() * size + 1);
    } else {
      // The same formula as above picks a whole entry. With size 10 and Rnd() = 0.37, Int(4.7) =
      // 4.
      NO = Int(Rnd() * size + 1);
    }
    // These are reset before every question because the rows are placed from XI0, XI1 and YI1.
    // Without the reset, each question would start where the previous one ended.
    XI0 = 40;
    XI1 = XI0 + 54;
    YI1 = 30;
    // Only this drill's question area is cleared, so nothing drawn outside it is touched.
    Erase(drill.areaX1, drill.areaY1, drill.areaX2, drill.areaY2);
    // In a stepped drill, {1} and {2} can come from different entries. For example, NO = 2 and NO1
    // = 1 show "{2}{1}" = "3"+"a" = "3a", and the answer is T$(22) = "3".
    DrawSteps(drill.question, {T_sa(drill.stepped ? NO1 : NO), T_sa(10 + NO), T_sa(20 + NO)});
  });
  // Drawn with no texts, because closing rows hold no placeholders.
  DrawSteps(drill.closing);
}

}  // namespace quenby
