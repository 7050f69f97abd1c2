#pragma once

namespace Ondrix {

// The three vertex indices of one triangle of a generated mesh.
struct Triangle {
  Triangle(int a, int b, int c) : a(a), b(b), c(c) {}

  int a;
  int b;
  int c;
};

}  // namespace Ondrix
