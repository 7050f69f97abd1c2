#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

// The pair adjustments of a font's GPOS table, which FreeType hands out but does not read.
class KerningTable {
 public:
  KerningTable() = default;
  explicit KerningTable(std::vector<std::uint8_t> table);

  // What is added to the advance of `left`, in font units.
  int Adjustment(unsigned left, unsigned right) const;

 private:
  // Past the end of the table everything reads as 0.
  unsigned Word(std::size_t at) const;
  std::size_t Follow(std::size_t base, std::size_t field) const { return base + Word(base + field); }

  std::optional<unsigned> CoverageIndex(std::size_t coverage, unsigned glyph) const;
  unsigned ClassOf(std::size_t classes, unsigned glyph) const;
  std::optional<int> PairAdjustment(std::size_t subtable, unsigned left, unsigned right) const;

  std::vector<std::uint8_t> table_;
  // Where the subtables of each pair lookup begin.
  std::vector<std::vector<std::size_t>> lookups_;
};

}  // namespace platform
