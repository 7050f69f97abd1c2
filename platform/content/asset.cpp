/*
 * Caches assets by type and then by name, so assets of different types can share a name.
 */
#include "platform/content/asset.h"

#include <typeindex>
#include <unordered_map>

namespace platform {
namespace {

std::unordered_map<std::type_index, std::unordered_map<std::string, AssetRef<Asset>>> assets;

}  // namespace

AssetRef<Asset> detail::CachedAsset(const std::type_info& type, const std::string& name,
                                    FunctionRef<AssetRef<Asset>()> load) {
  // This reference survives a load that caches further assets, since unordered_map doesn't move
  // its elements.
  auto& named = assets[type];
  if (const auto found = named.find(name); found != named.end()) return found->second;
  const AssetRef<Asset> asset = load();
  asset->name = name;
  // Stored after loading, so a load that throws leaves no entry.
  return named[name] = asset;
}

void ReleaseAssets() { assets.clear(); }

}  // namespace platform
