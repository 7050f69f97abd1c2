#pragma once

#include <memory>
#include <optional>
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

  // For the warnings: whether the text holds the list, and the places in it of the items that are no record.
  bool hasList_ = false;
  std::vector<int> unreadable_;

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
  // Each record on its own: one that cannot be read is left out, and the others load.
  void Deserialize(const Reader& reader) override {
    _items.clear();
    unreadable_.clear();
    const std::optional<Reader> list = reader.Subreader("items");
    hasList_ = list.has_value();
    for (int i = 0; list && i < list->Count(); ++i) {
      if (std::unique_ptr<S> item = list->template Read<S>(i)) {
        _items.push_back(std::move(item));
      } else {
        unreadable_.push_back(i);
      }
    }
  }

 private:
  std::vector<std::unique_ptr<S>> _items;
};

}  // namespace Ondrix::Serialization
