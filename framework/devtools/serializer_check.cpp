#include "framework/devtools/serializer_check.h"

#include <algorithm>

#include "framework/devtools/console/kconsole.h"
#include "framework/serialization/serializator.h"
#include "platform/content/type.h"

namespace Ondrix::Serialization {
namespace {

using Console::KConsole;
using Console::TextRoutine;

constexpr const char* kSampleNames[] = {"Oak", "Elm", "Ash"};
// Made of the characters that the format itself uses.
constexpr char kStrongKey[] = "_strong\",Key:{";
constexpr float kVectorTolerance = 9.9999994e-11f;

std::unique_ptr<TestSerializableChild> MakeChild(void (TestSerializableChild::*fill)()) {
  auto child = std::make_unique<TestSerializableChild>();
  ((*child).*fill)();
  return child;
}

bool HoldsAll(const std::vector<std::string>& list, const std::vector<std::string>& wanted) {
  return std::ranges::all_of(wanted,
                             [&](const std::string& text) { return std::ranges::find(list, text) != list.end(); });
}

std::vector<std::pair<std::string, std::string>> SortedByKey(const OrderedMap<std::string, std::string>& dictionary) {
  std::vector<std::pair<std::string, std::string>> pairs(dictionary.begin(), dictionary.end());
  std::ranges::sort(pairs, {}, &std::pair<std::string, std::string>::first);
  return pairs;
}

}  // namespace

void A::Describe(Type<A>& type) { type.Base<ISerializable>(); }

void A::Serialize(Writer& writer) const {
  writer.Write("textA", textA);
  writer.Write("textB", textB);
  writer.Write("number", number);
}

void A::Deserialize(const Reader& reader) {
  reader.Read("textA", textA);
  reader.Read("textB", textB);
  reader.Read("number", number);
}

void TestSerializableChild::Describe(Type<TestSerializableChild>& type) { type.Base<ISerializable>(); }

void TestSerializableChild::Default1() {
  level = 12;
  name = kSampleNames[0];
}

void TestSerializableChild::Default2() {
  level = 14;
  name = kSampleNames[1];
  lista.clear();
  for (int index = 0; index < 4; ++index) lista.push_back(std::make_unique<A>());
}

void TestSerializableChild::Default3() {
  level = 15;
  name = kSampleNames[2];
}

bool TestSerializableChild::IsTheSame(const TestSerializableChild& other) const {
  return name == other.name && level == other.level;
}

void TestSerializableChild::Serialize(Writer& writer) const {
  writer.Write("name", name);
  writer.Write("level", level);
  writer.Write("listA", lista);
}

void TestSerializableChild::Deserialize(const Reader& reader) {
  reader.Read("name", name);
  reader.Read("level", level);
  lista = reader.ReadCollection<A>("listA");
}

void TestSerializable::Describe(Type<TestSerializable>& type) { type.Base<ISerializable>(); }

void TestSerializable::Default() {
  _int1 = 24591;
  _int2 = -232;
  _int3 = 0;
  _long1 = 5112415161616126125;
  _long2 = 0;
  _long3 = -1231516612616160;
  _float1 = 1.23f;
  _float2 = 1.2e-9f;
  _float3 = -124.55f;
  _bool1 = true;
  _bool2 = false;
  _string1 = "Hello, World";
  _string2 = "Hello {World}";
  _string3 = "Hello\"World!\"";
  _strongKey = "_strongKey";
  _vector2 = {1.23e-5f, 0.411f};
  _listString = {"First", "Second", "Third"};
  _dictString.clear();
  _dictString["A"] = "Awesome";
  _dictString["B"] = "Beautiful";
  _dictString["C"] = "Cool";
  _child = MakeChild(&TestSerializableChild::Default1);
  _childList.clear();
  _childList.push_back(MakeChild(&TestSerializableChild::Default1));
  _childList.push_back(MakeChild(&TestSerializableChild::Default2));
  _childList.push_back(MakeChild(&TestSerializableChild::Default3));
}

bool TestSerializable::IsTheSame(const TestSerializable& other) const {
  const auto sameChildren = [](const auto& left, const auto& right) {
    if (left.size() != right.size() || left.size() < 3) return false;
    for (std::size_t index = 0; index < 3; ++index) {
      if (!left[index] || !right[index] || !left[index]->IsTheSame(*right[index])) return false;
    }
    return true;
  };
  const Vector2 difference = _vector2 - other._vector2;
  return _int1 == other._int1 && _int2 == other._int2 && _int3 == other._int3 && _long1 == other._long1 &&
         _long2 == other._long2 && _long3 == other._long3 && _float1 == other._float1 && _float2 == other._float2 &&
         _float3 == other._float3 && _bool1 == other._bool1 && _bool2 == other._bool2 && _string1 == other._string1 &&
         _string2 == other._string2 && _string3 == other._string3 && _strongKey == other._strongKey &&
         glm::dot(difference, difference) < kVectorTolerance && HoldsAll(_listString, other._listString) &&
         HoldsAll(other._listString, _listString) && SortedByKey(_dictString) == SortedByKey(other._dictString) &&
         _child && other._child && _child->IsTheSame(*other._child) && sameChildren(_childList, other._childList);
}

void TestSerializable::Serialize(Writer& writer) const {
  writer.Write("_int1", _int1);
  writer.Write("_int2", _int2);
  writer.Write("_int3", _int3);
  writer.Write("_long1", _long1);
  writer.Write("_long2", _long2);
  writer.Write("_long3", _long3);
  writer.Write("_float1", _float1);
  writer.Write("_float2", _float2);
  writer.Write("_float3", _float3);
  writer.Write("_bool1", _bool1);
  writer.Write("_bool2", _bool2);
  writer.Write("_string1", _string1);
  writer.Write("_string2", _string2);
  writer.Write("_string3", _string3);
  writer.Write(kStrongKey, _strongKey);
  writer.Write("_vector2", _vector2);
  writer.Write("_listString", _listString);
  writer.Write("_dictString", _dictString);
  writer.Write("_child", _child);
  writer.Write("_childList", _childList);
}

void TestSerializable::Deserialize(const Reader& reader) {
  reader.Read("_int1", _int1);
  reader.Read("_int2", _int2);
  reader.Read("_int3", _int3);
  reader.Read("_long1", _long1);
  reader.Read("_long2", _long2);
  reader.Read("_long3", _long3);
  reader.Read("_float1", _float1);
  reader.Read("_float2", _float2);
  reader.Read("_float3", _float3);
  reader.Read("_bool1", _bool1);
  reader.Read("_bool2", _bool2);
  reader.Read("_string1", _string1);
  reader.Read("_string2", _string2);
  reader.Read("_string3", _string3);
  reader.Read(kStrongKey, _strongKey);
  reader.Read("_vector2", _vector2);
  _listString = reader.ReadCollection<std::string>("_listString");
  _dictString.clear();
  for (auto& [key, value] : reader.ReadDictionary<std::string>("_dictString")) _dictString[key] = std::move(value);
  _child = std::make_unique<TestSerializableChild>();
  reader.Deserialize("_child", *_child);
  _childList = reader.ReadCollection<TestSerializableChild>("_childList");
}

TextRoutine SerializatorTest::Test() {
  auto fixture = std::make_unique<TestSerializable>();
  fixture->Default();
  return RoundTrip(std::move(fixture), std::make_unique<TestSerializable>());
}

TextRoutine SerializatorTest::RoundTrip(std::unique_ptr<ISerializable> original, std::unique_ptr<ISerializable> copy) {
  const std::string first = Serializator::ToTextData(*original);
  co_yield first;
  Serializator::FromTextData(*copy, first);
  const std::string second = Serializator::ToTextData(*copy);
  if (second == first) {
    co_yield KConsole::Success("Success!");
    co_return;
  }
  co_yield KConsole::Error("Failed!");
  co_yield second;
}

}  // namespace Ondrix::Serialization
