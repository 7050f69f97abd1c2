#pragma once

// The window's GL context, which screen.cpp owns. Private to drawing.
namespace platform::gl_context {

// Makes it when there is none yet. Throws `StartupError`.
void Require();
bool exists();
void SwapBuffers();
// What every context of ours asks SDL for before its window is made: GLES 3.0, 8-bit colour, 24-bit depth.
void AskForAttributes(int samples);

}  // namespace platform::gl_context
