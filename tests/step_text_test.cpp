// A step row's text with its number placeholders filled in; other braces are the row's own text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/step_table.h"

namespace {

struct FillCase {
  const char* text;
  const char* filled;
};

TEST(StepText, FillsNumberPlaceholdersAndLeavesOtherBracesAsTheyStand) {
  const std::vector<std::string> args = {"3", "-2x"};
  const FillCase cases[] = {
      {"{1}x+{2}=0", "3x+-2x=0"},
      {"{2}{1}{2}", "-2x3-2x"},
      {"y={x}", "y={x}"},
      {"集合{a,b}", "集合{a,b}"},
      {"{}", "{}"},
      {"{ 1}", "{ 1}"},
      {"{+1}", "{+1}"},
      {"{-1}", "{-1}"},
      {"{1a}", "{1a}"},
      {"{x}={1}", "{x}=3"},
      {"{{1}}", "{3}"},
      {"{1", "{1"},
      {"a}{2", "a}{2"},
      {"{3}と{0}", "と"},                  // numbers naming no text
      {"{99999999999999999999999}", ""},  // beyond any count
  };
  for (const FillCase& c : cases) {
    std::string filled;
    EXPECT_NO_THROW(filled = kit::FillStepText(c.text, args)) << c.text;
    EXPECT_EQ(filled, c.filled) << c.text;
  }
}

}  // namespace
