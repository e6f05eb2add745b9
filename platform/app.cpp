/*
 * Runs a program body in a window that is both its drawing sink and its key source, and turns how
 * the body ends into the process exit code. A Stop ends it with 0. A Fault is shown in a message
 * box and on stderr, and returns 1. Any std::exception, including one raised while the window
 * opens, is printed with 1.
 */
#include "platform/app.h"

#include <SDL.h>

#include <cstdio>
#include <exception>

#include "platform/basic.h"
#include "platform/window.h"

namespace plat {

int RunInWindow(int argc, char** argv, const ProgramBody& body) {
  std::string caption = argc > 0 ? argv[0] : "program";
  // Keeps only the file name, so "/usr/bin/drill" captions the window "drill".
  if (auto slash = caption.find_last_of('/'); slash != std::string::npos) caption.erase(0, slash + 1);
  try {
    Window window(caption);
    Runtime rt;
    rt.AddSink(&window);
    rt.SetKeys(&window);
    try {
      body(rt);
    } catch (const Stop&) {
    } catch (const Fault& f) {  // a fault the error trap could not take
      std::string msg = "Fault " + std::to_string(f.code) + " at " + f.file + ":" + std::to_string(f.line);
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), msg.c_str(), nullptr);
      std::fprintf(stderr, "%s\n", msg.c_str());
      return 1;
    }
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), e.what());
    return 1;
  }
}

}  // namespace plat
