/*
 * Installs an X error handler that lets BadWindow errors from SendEvent pass and forwards every
 * other error to the handler installed before it; it also probes whether a display opens.
 */
#include "platform/x11_errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace plat {

namespace {

XErrorHandler previous = nullptr;

int OnXError(Display* display, XErrorEvent* e) {
  if (e->error_code == BadWindow && e->request_code == X_SendEvent) return 0;
  return previous ? previous(display, e) : 0;
}

}  // namespace

void TolerateStaleWindowMessages() {
  XErrorHandler before = XSetErrorHandler(OnXError);
  // The old handler is kept only if it is not this one, so installing twice cannot make the
  // handler forward to itself and recurse.
  if (before != OnXError) previous = before;
}

int HandleXError(void* display, int errorCode, int requestCode) {
  // A zeroed event that carries only the codes the handler reads.
  XErrorEvent e{};
  e.type = 0;
  e.display = static_cast<Display*>(display);
  e.error_code = static_cast<unsigned char>(errorCode);
  e.request_code = static_cast<unsigned char>(requestCode);
  return OnXError(static_cast<Display*>(display), &e);
}

bool DisplayOpens(const std::string& name) {
  Display* d = XOpenDisplay(name.c_str());
  if (d) XCloseDisplay(d);
  return d != nullptr;
}

}  // namespace plat
