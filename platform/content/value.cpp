/*
 * Supplies the default `Resolve`, which refuses every reference by failing on `path`.
 */
#include "platform/content/value.h"

namespace platform {

Object& ReadContext::Resolve(const Node& path, bool (*)(Object&), const std::type_info&) const {
  path.Fail("only scenes and templates can refer to objects");
}

}  // namespace platform
