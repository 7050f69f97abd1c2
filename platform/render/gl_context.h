#pragma once

// The window's GL context, which screen.cpp owns. Private to drawing.
namespace platform::gl_context {

// Makes it when there is none yet. Throws `StartupError`.
void Require();
bool exists();
void SwapBuffers();

}  // namespace platform::gl_context
