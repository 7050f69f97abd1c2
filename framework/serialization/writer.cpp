#include "framework/serialization/writer.h"

namespace Ondrix::Serialization {

using namespace Serializator;

Writer::Writer(std::string& builder, int currentTabulation) : builder_(builder), _tabulation(currentTabulation + 1) {
  if (_tabulation > 0) builder_ += openBracket;
  builder_ += ' ';
}

Writer::~Writer() {
  builder_ += ' ';
  if (_tabulation > 0) builder_ += closeBracket;
}

void Writer::AddScreenedFew(std::initializer_list<FormatArgument> values) {
  if (values.size() == 0) return;
  builder_ += quoteChar;
  for (const FormatArgument& value : values) {
    for (const char byte : value.ToString()) {
      // The reader drops every backslash it meets, so one that belongs to the text is doubled to come back.
      if (byte == quoteChar || byte == screenChar) builder_ += screenChar;
      builder_ += byte;
    }
  }
  builder_ += quoteChar;
}

void Writer::Separate() {
  if (comma_) builder_ += {entrySeparatorChar, ' '};
  comma_ = true;
}

void Writer::AddKey(EntryKey key) {
  if (key) AddScreened(*key);
  Add(keyValueSeparatorChar);
}

}  // namespace Ondrix::Serialization
