#pragma once

#include <memory>
#include <string>

#include "framework/core/threads.h"
#include "framework/vocabulary.h"
#include "platform/content/asset.h"
#include "platform/content/type.h"

namespace Ondrix::Utilities {
namespace detail {

std::string DottedName(const TypeInfo& type);
// Leaves `self` as it is when the package has no such file.
void ReadPackagedAsset(const std::string& name, const TypeInfo& type, void* self);

}  // namespace detail

// The base of an asset of which there is one. `T` is its own class, and its fields are read from the file of that name,
// such as assets/Ondrix.ContentManager.AssetManager.yaml. Without the file it is empty.
template <class T>
class SingletonAsset : public Asset {
 public:
  // The first call loads, and is not guarded. The first one on the main thread initialises.
  static T& Instance() {
    AssetRef<T> instance = _instance.lock();
    if (!instance) _instance = instance = LoadAsset<T>(detail::DottedName(TypeOf<T>()));
    if (Utils::IsMainThread() && !instance->IsInitialized()) instance->Initialize();
    return *instance;
  }

  static AssetRef<T> Load(const std::string& name) {
    const auto asset = std::make_shared<T>();
    detail::ReadPackagedAsset(name, TypeOf<T>(), asset.get());
    return asset;
  }

  bool IsInitialized() const { return initialized_; }
  // An override calls the base, or is called again at every access.
  virtual void Initialize() { initialized_ = true; }

 protected:
  SingletonAsset() = default;

 private:
  static inline std::weak_ptr<T> _instance;  // the engine keeps it, with its other assets
  bool initialized_ = false;
};

// The base of a plain object of which there is one, made on first use. `T` is its own class.
template <class T>
class SingletonObject {
 public:
  // The first call on the main thread initialises.
  static T& Instance() {
    static T instance;
    if (Utils::IsMainThread() && !instance.IsInitialized()) instance.Initialize();
    return instance;
  }

  virtual ~SingletonObject() = default;

  bool IsInitialized() const { return isInitialized_; }
  // An override calls the base, or is called again at every access.
  virtual void Initialize() { isInitialized_ = true; }

 protected:
  SingletonObject() = default;

 private:
  bool isInitialized_ = false;
};

}  // namespace Ondrix::Utilities
