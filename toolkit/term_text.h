// Term texts: a number written as it stands in an expression, and texts padded into columns.
// Plain functions; they touch no program variable.
#pragma once

#include <string>

namespace kit {

// NumberText: the runtime's text of the number with every blank removed (.5, -3, 0).
std::string NumberTextOf(float v);
// Before a letter: "" for 1, "-" for -1, else the NumberText.
std::string CoefficientText(float v);
// After another term: "+" in front when positive; 0 stays "0".
std::string SignedText(float v);
// After another term where a zero keeps its sign: "+" in front when 0 or more (+0).
std::string SignedWithZeroText(float v);
// In brackets when negative: 3, (-3).
std::string BracketedText(float v);
// A letter's coefficient after another term: "+" for 1, "-" for -1, else SignedText.
std::string SignedCoefficientText(float v);

// Blanks in front of a text to make it `width` characters long (a double-byte character counts
// one), so that texts of one column end together.
std::string PadLeft(const std::string& text, int width);

}  // namespace kit
