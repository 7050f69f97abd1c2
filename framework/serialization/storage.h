#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/serialization/reader.h"
#include "framework/serialization/text_data.h"
#include "framework/serialization/writer.h"

namespace Ondrix::Serialization {

// The file behind a `Storage`, whatever its records are.
class StorageFile : public ISerializable {
 public:
  // A missing file, or one with another key, changes nothing.
  void Load();
  // Always throws: the package cannot be written.
  [[noreturn]] void Apply();

 protected:
  StorageFile(std::string fileName, TextCatalog catalog, bool encrypted)
      : fileName_(std::move(fileName)), catalog_(catalog), encrypted_(encrypted) {}

  void LoadOnce();
  void LoadIfOnMainThread();

 private:
  std::string fileName_;
  TextCatalog catalog_;
  bool isLoaded_ = false;
  bool encrypted_;
};

// A list of records in one packaged file under Data/. Made on the main thread it reads the file at once, elsewhere at
// its first use.
template <class S = ISerializable>
class Storage final : public StorageFile {
 public:
  Storage(std::string fileName, TextCatalog catalog, bool encrypted = false)
      : StorageFile(std::move(fileName), catalog, encrypted) {
    LoadIfOnMainThread();
  }

  using StorageFile::Load;
  static Storage Load(std::string fileName, TextCatalog catalog) { return {std::move(fileName), catalog}; }

  std::vector<std::unique_ptr<S>>& items() {
    LoadOnce();
    return _items;
  }

  // The items that are a `T`. They last as long as they stay in the list.
  template <class T>
  std::vector<T*> Items() {
    std::vector<T*> found;
    for (const auto& item : items()) {
      if (T* wanted = dynamic_cast<T*>(item.get())) found.push_back(wanted);
    }
    return found;
  }

  // The list as it stands, read or not.
  auto begin() const { return _items.begin(); }
  auto end() const { return _items.end(); }

  void Serialize(Writer& writer) const override { writer.Write("items", _items); }
  void Deserialize(const Reader& reader) override {
    _items = reader.ReadCollection<S>("items");
    std::erase(_items, nullptr);
  }

 private:
  std::vector<std::unique_ptr<S>> _items;
};

}  // namespace Ondrix::Serialization
