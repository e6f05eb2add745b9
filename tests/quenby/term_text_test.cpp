// quenby's term text: a signed coefficient, and nothing at all for a zero term.
#include <gtest/gtest.h>

#include "programs/quenby/quenby.h"

namespace {

TEST(QuenbyTermText, SignedCoefficientOrNothing) {
  const struct {
    float v;
    const char* text;
  } cases[] = {{3, "+3"}, {-3, "-3"}, {1, "+"}, {-1, "-"}, {0, ""}, {-0.0f, ""}, {0.5f, "+.5"}, {-18, "-18"}};
  for (const auto& c : cases) EXPECT_EQ(quenby::TermText(c.v), c.text) << "value " << c.v;
}

}  // namespace
