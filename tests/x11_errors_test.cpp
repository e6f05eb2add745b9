// X errors while the window closes: the window library wakes its own wait with a message sent
// from a second connection, and the server may take that message after the window is gone.
// Xlib's own handler would end the program with status 1 for it; it is let pass, and every
// other error still goes to the handler installed before.
#include <gtest/gtest.h>
// X11 after gtest: its macros (None, Bool, Status) would clash with gtest's names.
#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include "platform/x11_errors.h"

namespace {

int calls = 0;
int Before(Display*, XErrorEvent*) {
  ++calls;
  return 7;
}

TEST(XErrors, AMessageToAWindowAlreadyGoneIsLetPassOthersAreNot) {
  XErrorHandler original = XSetErrorHandler(Before);
  plat::TolerateStaleWindowMessages();
  plat::TolerateStaleWindowMessages();  // a second window: the handler before stays the same
  calls = 0;
  EXPECT_EQ(plat::HandleXError(nullptr, BadWindow, X_SendEvent), 0);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(plat::HandleXError(nullptr, BadWindow, X_DestroyWindow), 7);
  EXPECT_EQ(plat::HandleXError(nullptr, BadMatch, X_SendEvent), 7);
  EXPECT_EQ(plat::HandleXError(nullptr, BadAlloc, X_GetImage), 7);
  EXPECT_EQ(calls, 3);
  XSetErrorHandler(original);
}

}  // namespace
