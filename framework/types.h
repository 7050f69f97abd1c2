#pragma once

namespace platform {
class TypeTable;
}

namespace Ondrix {

// The framework's types and marked methods, in discovery order.
void AddFrameworkTypes(platform::TypeTable& types);

}  // namespace Ondrix
