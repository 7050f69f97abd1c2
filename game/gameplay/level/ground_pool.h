#pragma once

#include "framework/vocabulary.h"

// Marks a ground tile.
class GroundPool : public Component {};
