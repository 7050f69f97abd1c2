#pragma once

#include <exception>
#include <initializer_list>
#include <string>

#include "framework/serialization/packers.h"
#include "platform/data/format.h"

namespace Ondrix::Serialization {

// Appends one block of brace text to `builder`, and closes it when it is destroyed.
class Writer {
 public:
  // `currentTabulation` is the depth of the enclosing block. The root, at -1, has no braces.
  Writer(std::string& builder, int currentTabulation);
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;
  ~Writer();

  // One entry. A pointer, a `Ref` or an optional stands for its target, and an empty one leaves nothing after the
  // colon. A value that has no packer, such as a double or an enumeration, is left out.
  template <class T>
  void Write(EntryKey key, const T& value) {
    if constexpr (std::is_null_pointer_v<T>) {
      Separate();
      AddKey(key);
    } else if constexpr (Nullable<T>) {
      value ? Write(key, *value) : Write(key, nullptr);
    } else {
      Separate();
      if constexpr (Packable<T>) Pack(key, value);
    }
  }

  void Add(const FormatArgument& value) { builder_ += value.ToString(); }
  void AddScreened(const FormatArgument& value) { AddScreenedFew({value}); }
  // The values' texts between one pair of quotes.
  void AddScreenedFew(std::initializer_list<FormatArgument> values);
  [[nodiscard]] Writer Subwriter() { return {builder_, _tabulation}; }

  int Tabulation() const { return _tabulation; }
  void set_Tabulation(int depth) { _tabulation = depth; }
  // The whole text so far, not only this block.
  const std::string& ToString() const { return builder_; }

 private:
  template <class T>
  void Pack(EntryKey key, const T& value) {
    if (key && !key->empty()) AddKey(key);
    try {
      Serializator::GetPacker<T>::PackValue(value, *this);
    } catch (const std::exception&) {
      // The text is still well formed, and one bad value must not cost the others.
    }
  }

  void Separate();
  void AddKey(EntryKey key);

  bool comma_ = false;
  std::string& builder_;
  int _tabulation;
};

template <class Dictionary>
void DictionaryPacker::PackValue(const Dictionary& dictionary, Writer& writer) {
  Writer block = writer.Subwriter();
  if constexpr (StringPacker::IsSuitable<typename Dictionary::key_type>) {
    for (const auto& [key, value] : dictionary) block.Write(key, value);
  }
}

template <class List>
void ListPacker::PackValue(const List& list, Writer& writer) {
  Writer block = writer.Subwriter();
  for (const auto& item : list) block.Write(std::nullopt, item);
}

}  // namespace Ondrix::Serialization
