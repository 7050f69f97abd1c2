#pragma once

#include "platform/base/errors.h"
#include "platform/scene/component.h"

// Nearly every line above the platform names a `Ref`, a `Routine` or a `Vector3`, so its names go unqualified there.
// This is the only using-directive in a header.
using namespace platform;
