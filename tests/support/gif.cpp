/*
 * Writes an animated GIF by hand: header, palette and loop block, then for each frame its delay,
 * its position and size, and its compressed pixels. Compress indexes its table with the pixels
 * unchecked, so they must be 0 to 3, and it throws on a frame without pixels.
 */
#include "tests/support/gif.h"

#include <algorithm>
#include <array>

namespace test {
namespace {

// Codes 0 to 3 are the colours, 4 clears the table and 5 ends the data, so the first sequence gets
// 6 and codes start 3 bits wide.
constexpr int kCodeSize = 2;
constexpr int kClear = 1 << kCodeSize;
constexpr int kEnd = kClear + 1;

// Low byte first: 300 is 0x012C and becomes 2C 01.
void AddWord(std::string& bytes, int value) {
  bytes += static_cast<char>(value & 0xFF);
  bytes += static_cast<char>(value >> 8);
}

// LZW with codes of growing width, as the format has it.
std::string Compress(const std::vector<std::uint8_t>& pixels) {
  constexpr int kMaxCodes = 4095;
  std::string packed;
  // The code that follows each code with each colour; 0 for none.
  std::vector<std::array<int, 4>> table(kMaxCodes + 1);
  int next = kEnd + 1, width = kCodeSize + 1, bits = 0, count = 0;
  const auto add = [&](int code) {
    bits |= code << count;
    count += width;
    for (; count >= 8; count -= 8, bits >>= 8) packed += static_cast<char>(bits & 0xFF);
    // Tested before the caller adds its new sequence, because a decoder is one sequence behind.
    // With next at 8, the code just written took 3 bits and the following one takes 4.
    if (next >= (1 << width) && width < 12) ++width;
  };
  add(kClear);
  int prefix = pixels.at(0);
  for (std::size_t index = 1; index < pixels.size(); ++index) {
    const int pixel = pixels[index];
    // Zero can mean none, as sequences are numbered from 6. Four pixels of colour 0 give the codes
    // 4, 0, 6, 0, 5: the 6 stands for the two in the middle.
    if (const int known = table[prefix][pixel]; known != 0) {
      prefix = known;
      continue;
    }
    add(prefix);
    // Codes have at most 12 bits, so the table starts anew, and the decoder is told first, at the
    // old width.
    if (next >= kMaxCodes) {
      add(kClear);
      std::ranges::fill(table, std::array<int, 4>{});
      next = kEnd + 1;
      width = kCodeSize + 1;
    } else {
      table[prefix][pixel] = next++;
    }
    prefix = pixel;
  }
  add(prefix);
  add(kEnd);
  if (count > 0) packed += static_cast<char>(bits & 0xFF);

  std::string blocks;
  // The length of a block is one byte: 600 bytes become blocks of 255, 255 and 90, and an empty
  // block ends them.
  for (std::size_t start = 0; start < packed.size(); start += 255) {
    const std::string block = packed.substr(start, 255);
    blocks += static_cast<char>(block.size());
    blocks += block;
  }
  return blocks + '\0';
}

}  // namespace

Gif Gif::Plain(int width, int height, int frameCount, int first) {
  const std::vector<platform::Color32> palette{
      {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};
  Gif gif{.width = width, .height = height, .palette = palette};
  for (int frame = 0; frame < frameCount; ++frame) {
    // The colours wrap around: three frames from 3 on are 3, 0 and 1.
    gif.frames.emplace_back(static_cast<std::size_t>(width) * height, static_cast<std::uint8_t>((first + frame) % 4));
  }
  return gif;
}

std::string Gif::Encode() const {
  std::string bytes = "GIF89a";
  AddWord(bytes, width);
  AddWord(bytes, height);
  bytes += static_cast<char>(0x80 | (kCodeSize - 1));  // a global table of four colours
  bytes += std::string(2, '\0');
  for (int index = 0; index < 4; ++index) {
    // The table always has four entries, so a shorter palette is filled up with black.
    const platform::Color32 color = index < std::ssize(palette) ? palette[index] : platform::Color32{0, 0, 0, 255};
    bytes += {static_cast<char>(color.r), static_cast<char>(color.g), static_cast<char>(color.b)};
  }
  // Loops for ever.
  bytes += std::string("\x21\xFF\x0BNETSCAPE2.0\x03\x01\0\0\0", 19);
  for (const std::vector<std::uint8_t>& frame : frames) {
    bytes += "\x21\xF9\x04";
    // Added separately, as a literal appended as a C string ends at its first zero.
    bytes += '\0';
    AddWord(bytes, delay);
    bytes += std::string(2, '\0');
    bytes += ',';
    bytes += std::string(4, '\0');
    AddWord(bytes, width);
    AddWord(bytes, height);
    bytes += '\0';
    bytes += static_cast<char>(kCodeSize);
    bytes += Compress(frame);
  }
  return bytes + ';';
}

}  // namespace test
