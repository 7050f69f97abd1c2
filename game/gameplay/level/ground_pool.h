/*
 * Registers a component without fields or behaviour of its own.
 */
#pragma once

#include "framework/vocabulary.h"
#include "platform/content/type.h"

// Marks a ground tile.
class GroundPool final : public Component {
 public:
  static void Describe(Type<GroundPool>& type) { type.Base<Component>(); }
};
