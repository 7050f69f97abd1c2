/*
 * Sends a WM_DELETE_WINDOW client message to each child of the root window, over a connection
 * opened for this one call.
 */
#include "tests/play/window_manager.h"

#include <X11/Xlib.h>

#include <stdexcept>

namespace test {

void AskToClose(const std::string& display) {
  Display* server = XOpenDisplay(display.c_str());
  if (!server) throw std::runtime_error("cannot open the display " + display);
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  XQueryTree(server, DefaultRootWindow(server), &root, &parent, &children, &count);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.message_type = XInternAtom(server, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(server, "WM_DELETE_WINDOW", False));
  for (unsigned i = 0; i < count; ++i) {
    // The one event is used again for each child, so its window field has to change each time.
    event.xclient.window = children[i];
    XSendEvent(server, children[i], False, NoEventMask, &event);
  }
  if (children) XFree(children);
  // Closing also flushes the messages, which may still be queued on this side.
  XCloseDisplay(server);
}

}  // namespace test
