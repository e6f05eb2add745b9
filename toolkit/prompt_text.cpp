// Prompt text: every character widened through the glyph map and drawn bold, 16 units apart.
#include "toolkit/lesson.h"

namespace kit {

using namespace plat;

void Lesson::WidenGlyph() {
  HENK1_s = " XYABCDEFGHIJKLMNOPQRSTUVWZ";
  HENK2_s = "　ＸＹΑＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＺ";
  HENK_s = " 0123456789 */+-ﾀ=.?()!$@&'[]<>,%xyabcdefghijklmnopqrstuvw~:";
  HENK3_s = "　０１２３４５６７８９　×÷＋－―＝．∽（）√≡±π∠≦≧＜＞，°χｙａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗ△：";
  // A character found in HENK1_s becomes the one at the same position in HENK2_s, and one found in
  // HENK_s becomes its partner in HENK3_s; every other character is left as it is.
  N1 = static_cast<float>(KInstr(HENK1_s, B_s));
  if (N1 > 0) B_s = KMid(HENK2_s, static_cast<int>(N1), 1);
  N = static_cast<float>(KInstr(HENK_s, B_s));
  if (N > 0) B_s = KMid(HENK3_s, static_cast<int>(N), 1);
}

void Lesson::StripBlanks() {
  X9_s.clear();
  for (char c : A_s)
    if (c != ' ') X9_s += c;
  A_s = X9_s;
}

void Lesson::DrawPlainChars() {
  StripBlanks();
  XT = X;
  rt.SetFontBold(true);
  std::vector<std::string> chars = Chars(A_s);
  if (chars.empty()) chars.emplace_back();  // one empty cell
  for (const std::string& ch : chars) {
    B_s = ch;
    WidenGlyph();
    bool point = B_s == "．";
    // A point is drawn 4 units back and advances only 4, so it takes no cell: with XT = 100 it is
    // drawn at 96, and the next glyph is drawn at 100.
    if (point) XT -= 4;
    if (!B_s.empty()) rt.Text(XT, Y, B_s, 1, 1, static_cast<int>(CCC1));
    XT += point ? 4 : 16;
  }
}

void Lesson::DrawPlainText() {
  if (observer) observer->Typeset(AA_s, X, Y, static_cast<int>(CCC1));
  // AA_s is used up one character at a time, so it is empty afterwards, and X ends where the drawn
  // text ends.
  while (!AA_s.empty()) {
    A_s = KLeft(AA_s, 1);
    AA_s = KMid(AA_s, 2);
    DrawPlainChars();
    X = XT;
  }
}

}  // namespace kit
