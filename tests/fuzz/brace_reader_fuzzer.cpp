/*
 * Puts each input through the brace format in two ways: as damaged text that must be read without
 * a crash, and as an ordinary string that must survive being written and read back. Probe has to
 * be in the type table before the first input.
 */
#include <cstdint>
#include <cstdlib>
#include <map>
#include <stdexcept>

#include "framework/serialization/serializator.h"
#include "platform/content/type_table.h"

using namespace Ondrix::Serialization;
using namespace Ondrix::Utilities;

namespace {

template <class... Values>
void ReadAsEach(const Reader& reader, int index) {
  (reader.Read<Values>(index), ...);
}

// Takes whatever block it is given through every packer.
struct Probe : ISerializable {
  static void Describe(Type<Probe>& type) { type.Base<ISerializable>(); }

  void Serialize(Writer&) const override {}
  // Descends into each entry as a nested block, then reads the last entry as each of the value
  // types. In an empty block that index is -1, so reading outside the range is tried too.
  void Deserialize(const Reader& reader) override {
    for (int index = 0; index < reader.Count(); ++index) reader.Read<Probe>(index);
    ReadAsEach<int, std::uint8_t, IntRange, std::int64_t, float, FloatRange, std::string, bool, Vector2, Vector3,
               Quaternion, int2, Color, KRandom>(reader, reader.Count() - 1);
  }
};

void ReadDamaged(std::string_view text) {
  try {
    Probe probe;
    Serializator::FromTextData(probe, text);
  } catch (const FormatError&) {        // nested too deep
  } catch (const std::out_of_range&) {  // a lone quote
  }
}

// The text serves as both key and value, so quotes, braces or separators in it must neither split
// the entry nor change either side.
bool SurvivesAsKeyAndValue(const std::string& text) {
  const Reader reader(Serializator::ToTextData(std::map<std::string, std::string>{{text, text}}));
  return reader.Count() == 1 && reader.Read<std::string>(text) == text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  TypeTable::Instance().Add<Probe>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ReadDamaged(text);
  if (!SurvivesAsKeyAndValue(std::string(text))) std::abort();
  return 0;
}
