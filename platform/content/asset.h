#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "platform/base/function_ref.h"

namespace platform {

// Shared data that content names: a sprite, a mesh, a material, a clip, a sound. An asset class has
//   static AssetRef<T> Load(const std::string& name);  // throws ContentError
// and, when content may also write one in place of its name,
//   static AssetRef<T> Parse(const Node& node);
class Asset {
 public:
  virtual ~Asset() = default;

  std::string name;
};

template <class T>
using AssetRef = std::shared_ptr<T>;

namespace detail {
AssetRef<Asset> CachedAsset(const std::type_info& type, const std::string& name, FunctionRef<AssetRef<Asset>()> load);
}

// Loads on first use, gives the asset its name, and keeps it until the engine shuts down.
template <class T>
AssetRef<T> LoadAsset(const std::string& name) {
  return std::static_pointer_cast<T>(detail::CachedAsset(typeid(T), name, [&] { return T::Load(name); }));
}

void ReleaseAssets();

}  // namespace platform
