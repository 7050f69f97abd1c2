/*
 * Reads pair kerning from a font's GPOS table. The constructor follows the offsets once and notes
 * the subtables of pair lookups; `Adjustment` then searches the raw bytes for each pair. Every
 * read goes through `Word`, so a cut-off table yields zeros and empty counts, not reads beyond the
 * buffer.
 */
#include "platform/text/kerning_table.h"

#include <bit>
#include <utility>

namespace platform {
namespace {

constexpr unsigned kPairLookup = 2;
constexpr unsigned kAdvanceBit = 4;

// A value record holds one word for each bit of its format.
std::size_t RecordSize(unsigned format) { return 2 * static_cast<std::size_t>(std::popcount(format)); }

}  // namespace

KerningTable::KerningTable(std::vector<std::uint8_t> table) : table_(std::move(table)) {
  const std::size_t list = Follow(0, 8);
  for (std::size_t index = 0; index < Word(list); ++index) {
    const std::size_t lookup = Follow(list, 2 + 2 * index);
    if (Word(lookup) != kPairLookup) continue;
    auto& subtables = lookups_.emplace_back();
    for (std::size_t sub = 0; sub < Word(lookup + 4); ++sub) subtables.push_back(Follow(lookup, 6 + 2 * sub));
  }
}

// Within a lookup the first subtable that answers ends the search, even with 0; separate lookups
// add up, so -40 and -10 give -50.
int KerningTable::Adjustment(unsigned left, unsigned right) const {
  int total = 0;
  for (const auto& subtables : lookups_) {
    for (const std::size_t subtable : subtables) {
      const std::optional<int> adjustment = PairAdjustment(subtable, left, right);
      total += adjustment.value_or(0);
      if (adjustment) break;
    }
  }
  return total;
}

// Big-endian: the bytes 0xFF, 0xCE give 0xFFCE, which `PairAdjustment` reads as -50.
unsigned KerningTable::Word(std::size_t at) const {
  return at + 1 < table_.size() ? table_[at] << 8 | table_[at + 1] : 0;
}

std::optional<unsigned> KerningTable::CoverageIndex(std::size_t coverage, unsigned glyph) const {
  const bool isList = Word(coverage) == 1;
  for (unsigned index = 0, count = Word(coverage + 2); index < count; ++index) {
    const std::size_t entry = coverage + 4 + std::size_t{index} * (isList ? 2 : 6);
    // Entries are sorted, so none further on can match.
    if (glyph < Word(entry)) break;
    if (isList && glyph == Word(entry)) return index;
    // In a range 10 to 20 that starts at index 5, glyph 12 has index 7.
    if (!isList && glyph <= Word(entry + 2)) return Word(entry + 4) + glyph - Word(entry);
  }
  return std::nullopt;
}

unsigned KerningTable::ClassOf(std::size_t classes, unsigned glyph) const {
  if (Word(classes) == 1) {
    // A glyph below the first one wraps to a huge index and so gets class 0.
    const std::size_t index = glyph - Word(classes + 2);
    return index < Word(classes + 4) ? Word(classes + 6 + 2 * index) : 0;
  }
  for (std::size_t index = 0, count = Word(classes + 2); index < count; ++index) {
    const std::size_t range = classes + 4 + 6 * index;
    if (glyph < Word(range)) break;
    if (glyph <= Word(range + 2)) return Word(range + 4);
  }
  return 0;
}

std::optional<int> KerningTable::PairAdjustment(std::size_t subtable, unsigned left, unsigned right) const {
  const std::optional<unsigned> covered = CoverageIndex(Follow(subtable, 2), left);
  if (!covered) return std::nullopt;

  const unsigned format = Word(subtable + 4);
  const std::size_t recordSize = RecordSize(format) + RecordSize(Word(subtable + 6));
  const auto advanceIn = [&](std::size_t record) -> int {
    if (!(format & kAdvanceBit)) return 0;
    // Words for lower bits come first: format 5 puts the advance after one word, at byte 2.
    return static_cast<std::int16_t>(Word(record + RecordSize(format & (kAdvanceBit - 1))));
  };

  if (Word(subtable) == 2) {
    const std::size_t row = ClassOf(Follow(subtable, 8), left);
    const std::size_t column = ClassOf(Follow(subtable, 10), right);
    // In row 2 of 5 columns, column 3 is record 13. This form answers for any covered `left`, so
    // later subtables of the lookup are not asked.
    return advanceIn(subtable + 16 + (row * Word(subtable + 14) + column) * recordSize);
  }
  const std::size_t pairs = Follow(subtable, 10 + 2 * std::size_t{*covered});
  for (std::size_t index = 0, count = Word(pairs); index < count; ++index) {
    const std::size_t pair = pairs + 2 + index * (2 + recordSize);
    if (Word(pair) == right) return advanceIn(pair + 2);
  }
  return std::nullopt;
}

}  // namespace platform
