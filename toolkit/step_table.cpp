/*
 * Fills the numbered placeholders in a row's text and draws the rows of a table in order, each at
 * an offset from an anchor variable. A row that copies X and Y into XI2 and YI1 moves the anchors
 * that later rows of the same table measure from, so the order of the rows matters.
 */
#include "toolkit/step_table.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "toolkit/lesson.h"

namespace kit {

std::string Slot(int n) { return "{" + std::to_string(n) + "}"; }

std::string FillStepText(const std::string& text, const std::vector<std::string>& args) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '{') {
      const size_t close = text.find('}', i);
      const char* first = text.data() + i + 1;
      // With no closing brace, last equals first, so the brace is kept as text.
      const char* last = text.data() + (close == std::string::npos ? i + 1 : close);
      // Only digits between the braces make a placeholder; any other brace is text ("{x}", "{a,b}").
      if (last > first && std::all_of(first, last, [](char c) { return c >= '0' && c <= '9'; })) {
        size_t n = 0;
        if (std::from_chars(first, last, n).ec != std::errc()) n = 0;  // too long to be any text's number
        // "{2}+{1}" with ("a", "b") gives "b+a"; "{3}" with only two texts gives nothing.
        if (n >= 1 && n <= args.size()) out += args[n - 1];
        i = close;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

float Lesson::AnchorValue(Ref ref) const {
  switch (ref) {
    case Ref::Abs:
      return 0;
    case Ref::XI0:
      return XI0;
    case Ref::XI1:
      return XI1;
    case Ref::XI2:
      return XI2;
    case Ref::XI3:
      return XI3;
    case Ref::YI1:
      return YI1;
  }
  return 0;
}

void Lesson::DrawStep(const Step& step, const std::vector<std::string>& args) {
  if (step.keyFirst) WaitAnyKey();
  X = AnchorValue(step.xRef) + step.dx;
  Y = AnchorValue(step.yRef) + step.dy;
  CCC1 = static_cast<float>(step.colour);
  AA_s = FillStepText(step.text, args);
  DrawFormula();
  // The copies take X and Y as DrawFormula leaves them, not as they were set above.
  if (step.copy == Copy::XY) XI2 = X;
  if (step.copy != Copy::None) YI1 = Y;
}

void Lesson::DrawSteps(const StepTable& table, const std::vector<std::string>& args) {
  for (const Step& step : table) DrawStep(step, args);
}

}  // namespace kit
