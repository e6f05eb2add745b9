// The X side of the window system: errors that are no fault of the program, and whether a
// display can be reached at all.
#pragma once

#include <string>

namespace plat {

// Installs, before the window system starts, a handler of X errors that lets pass a message
// sent to a window that no longer exists: the window library wakes its own wait with such a
// message from a second connection, which the server may take after the window is gone when
// the window closes. Every other error goes to the handler installed before (Xlib's own).
void TolerateStaleWindowMessages();

// The handler itself, for tests: 0 when the error is let pass, else what the handler before
// gave back.
int HandleXError(void* display, int errorCode, int requestCode);

// Whether a connection to the X display of that name opens.
bool DisplayOpens(const std::string& name);

}  // namespace plat
