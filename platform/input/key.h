#pragma once

namespace platform {

// `EnumName` and `ParseEnum` give the names that content and the driver use. `Escape` is the back key.
// clang-format off
enum class Key {
  None,
  Escape, Return, Space, Tab, Backspace, Delete,
  Left, Right, Up, Down, Home, End, PageUp, PageDown,
  Shift, Control, Alt,
  Minus, Equals, BackQuote,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};
// clang-format on

}  // namespace platform
