/*
 * Checks only that quenby ends its run when 7 is entered at the main menu.
 */
#include <gtest/gtest.h>

#include "programs/quenby/quenby.h"
#include "tests/harness.h"

using testing_harness::Rig;

TEST(Smoke, MainMenuEndsOnSeven) {
  Rig rig("7 ENTER");
  quenby::Quenby q(rig.rt);
  EXPECT_TRUE(rig.Run([&] { q.MainStartup(); }));
}
