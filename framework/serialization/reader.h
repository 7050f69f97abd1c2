#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/serialization/packers.h"

namespace Ondrix::Serialization {

// What reading a `T` gives. A record is made as the class that its text names, so it comes in a pointer.
template <class T>
using Unpacked = std::conditional_t<SerializablePacker::IsSuitable<T>, std::unique_ptr<T>, T>;

// Sees each new record before it is filled. It is not called for other values.
template <class T>
using RecordSetup = std::type_identity_t<std::function<void(T&)>>;

// Typed lookups in one block of brace text. An empty entry counts as read and gives the default: 0, false, an empty
// text or pointer. A missing or unreadable one gives the default too. Read a `std::optional` to get nothing instead.
class Reader {
 public:
  using Entry = TextEntry;

  // Throws as `ParseBraceText` does.
  explicit Reader(std::string_view textData) : data_(std::make_shared<Entry>(Parse(textData))) {}
  // Borrows the entry.
  explicit Reader(const Entry& entry) : data_(std::shared_ptr<Entry>(), &entry) {}
  explicit Reader(Entry&&) = delete;

  static Entry Parse(std::string_view text) { return ParseBraceText(text); }

  int Count() const { return static_cast<int>(data_->childs.size()); }
  const Entry* FindEntry(EntryKey key) const { return data_->Find(key); }

  template <class T>
  Unpacked<T> Read(std::string_view key, const RecordSetup<T>& setup = {}) const {
    return UnpackOrDefault<T>(FindEntry(key), setup);
  }
  template <class T>
  Unpacked<T> Read(int index, const RecordSetup<T>& setup = {}) const {
    return UnpackOrDefault<T>(index >= 0 && index < Count() ? &data_->childs[index] : nullptr, setup);
  }

  // These answer whether the entry was read. When it was not, `value` becomes the default.
  template <class T>
    requires(!SerializablePacker::IsSuitable<T>)
  bool Read(std::string_view key, T& value) const {
    return Assign<T>(value, Unpack<T>(FindEntry(key), {}));
  }
  template <class T>
  bool Read(std::string_view key, std::unique_ptr<T>& record, const RecordSetup<T>& setup = {}) const {
    return Assign<T>(record, Unpack<T>(FindEntry(key), setup));
  }

  // The readable items of the block under the key. An empty item is among them, so a record may be null.
  template <class T>
  std::vector<Unpacked<T>> ReadCollection(std::string_view key, const RecordSetup<T>& setup = {}) const {
    std::vector<Unpacked<T>> items;
    for (auto& pair : ReadDictionary<T>(key, setup)) items.push_back(std::move(pair.second));
    return items;
  }
  // The same with their keys, which may repeat.
  template <class T>
  std::vector<std::pair<std::string, Unpacked<T>>> ReadDictionary(std::string_view key,
                                                                  const RecordSetup<T>& setup = {}) const {
    std::vector<std::pair<std::string, Unpacked<T>>> pairs;
    const Entry* block = FindEntry(key);
    if (!block) return pairs;
    for (const Entry& child : block->childs) {
      if (auto value = Unpack<T>(&child, setup)) pairs.emplace_back(child.key.value_or(""), std::move(*value));
    }
    return pairs;
  }

  // The record that this block itself is.
  std::unique_ptr<ISerializable> ReadSerializable(const RecordSetup<ISerializable>& setup = {}) const;
  std::optional<Reader> Subreader(std::string_view key) const;
  // Fills a record that exists already, and lets its errors pass. False, and no change, without that entry.
  bool Deserialize(EntryKey key, ISerializable& serializable) const;

 private:
  template <class T>
  static Unpacked<T> Default() {
    if constexpr (requires { Serializator::GetPacker<T>::Default(); }) {
      return Serializator::GetPacker<T>::Default();
    } else {
      return {};
    }
  }

  // Nothing when the entry is not read.
  template <class T>
  static std::optional<Unpacked<T>> Unpack(const Entry* entry, const RecordSetup<T>& setup) {
    if constexpr (Nullable<T>) {
      if (entry && entry->isEmpty()) return std::make_optional<T>();
      if (auto value = Unpack<std::remove_cvref_t<decltype(*T())>>(entry, {})) return T(std::move(*value));
    } else if constexpr (Packable<T>) {
      if (!entry) return std::nullopt;
      if (entry->isEmpty()) return Default<T>();
      try {
        if constexpr (SerializablePacker::IsSuitable<T>) {
          return UnpackRecord<T>(*entry, setup);
        } else if constexpr (requires { Serializator::GetPacker<T>::UnpackValue(*entry); }) {
          return Serializator::GetPacker<T>::UnpackValue(*entry);
        }
      } catch (const std::exception&) {
        // Stored data is read leniently: a damaged entry is as good as a missing one.
      }
    }
    return std::nullopt;
  }

  template <class T>
  static std::unique_ptr<T> UnpackRecord(const Entry& entry, const RecordSetup<T>& setup) {
    std::unique_ptr<T> record = CastRecord<T>(SerializablePacker::Prepare(entry));
    if (setup) setup(*record);
    static_cast<ISerializable&>(*record).Deserialize(Reader(entry));
    return record;
  }

  template <class T>
  static Unpacked<T> UnpackOrDefault(const Entry* entry, const RecordSetup<T>& setup) {
    std::optional<Unpacked<T>> value = Unpack<T>(entry, setup);
    return value ? std::move(*value) : Default<T>();
  }

  template <class T>
  static bool Assign(Unpacked<T>& target, std::optional<Unpacked<T>> value) {
    target = value ? std::move(*value) : Default<T>();
    return value.has_value();
  }

  // A subreader keeps the whole tree alive.
  std::shared_ptr<const Entry> data_;
};

}  // namespace Ondrix::Serialization
