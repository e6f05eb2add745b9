// Worked steps written as data: each row is one typeset piece of a page, with the key press
// before it, its colour, its position as arithmetic on the layout anchors, and the anchors
// copied after it. One engine (Lesson::DrawSteps) draws any such table.
#pragma once

#include <string>
#include <vector>

namespace kit {

// What a coordinate is measured from.
enum class Ref { Abs, XI0, XI1, XI2, XI3, YI1 };

// Which anchors a row copies after its piece: none, YI1 = Y, or XI2 = X and YI1 = Y.
enum class Copy { None, Y, XY };

struct Step {
  bool keyFirst;     // WaitAnyKey before the piece
  std::string text;  // FormulaMarkup; "{1}", "{2}", ... stand for the texts handed to DrawSteps
  int colour;
  Ref xRef;
  float dx;
  Ref yRef;
  float dy;
  Copy copy;
};

using StepTable = std::vector<Step>;

// The placeholder "{n}" that stands for the n-th text handed to DrawSteps.
std::string Slot(int n);

// The text of a row with its placeholders filled in: "{N}" (digits only) becomes the N-th text, or
// nothing when there is no N-th; any other brace ("{x}", "{a,b}") stays as written.
std::string FillStepText(const std::string& text, const std::vector<std::string>& args);

}  // namespace kit
