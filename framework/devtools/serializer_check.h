#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/devtools/console/text_routine.h"
#include "framework/serialization/serializable.h"
#include "platform/base/math.h"
#include "platform/base/ordered_map.h"

// The console's check of the whole way of a record to brace text and back.
namespace Ondrix::Serialization {

class A : public ISerializable {
 public:
  static void Describe(Type<A>& type);

  void Serialize(Writer& writer) const override;
  void Deserialize(const Reader& reader) override;

  std::string textA = "abc";
  std::string textB = "ABC";
  float number = 123;
};

class TestSerializableChild : public ISerializable {
 public:
  static void Describe(Type<TestSerializableChild>& type);

  void Default1();
  // The one with a list.
  void Default2();
  void Default3();
  // By name and level.
  bool IsTheSame(const TestSerializableChild& other) const;

  void Serialize(Writer& writer) const override;
  void Deserialize(const Reader& reader) override;

  std::string name;
  int level = 0;
  std::vector<std::unique_ptr<A>> lista;
};

// A value of nearly every kind that a packer knows, texts that need escapes, and a key made of format characters.
class TestSerializable : public ISerializable {
 public:
  static void Describe(Type<TestSerializable>& type);

  void Default();
  // Field by field; the lists of texts in any order.
  bool IsTheSame(const TestSerializable& other) const;

  void Serialize(Writer& writer) const override;
  void Deserialize(const Reader& reader) override;

  int _int1 = 0, _int2 = 0, _int3 = 0;
  std::int64_t _long1 = 0, _long2 = 0, _long3 = 0;
  float _float1 = 0, _float2 = 0, _float3 = 0;
  bool _bool1 = false, _bool2 = false;
  std::string _string1, _string2, _string3, _strongKey;
  Vector2 _vector2{0};
  std::vector<std::string> _listString;
  OrderedMap<std::string, std::string> _dictString;
  std::unique_ptr<TestSerializableChild> _child;
  std::vector<std::unique_ptr<TestSerializableChild>> _childList;
};

class SerializatorTest {
 public:
  // Writes the fixture, reads it into a fresh record and writes that: the texts must be equal. Yields the first text,
  // then "Success!", or "Failed!" and the second text.
  static Console::TextRoutine Test();
  // The same for any record, and an empty one to read it into.
  static Console::TextRoutine RoundTrip(std::unique_ptr<ISerializable> original, std::unique_ptr<ISerializable> copy);
};

}  // namespace Ondrix::Serialization
