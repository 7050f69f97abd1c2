/*
 * Lays out a WAV header so that it can be read from a file as raw bytes. A default header carries
 * the fixed tags, against which `isValid` compares, and `For` fills in what depends on channels
 * and length.
 */
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace platform {

inline constexpr int kSampleRate = 44100;

// The start of a baked WAV file, byte for byte. Interleaved 16-bit samples follow it.
struct WavHeader {
  using Tag = std::array<char, 4>;

  static WavHeader For(std::uint16_t channels, std::uint32_t frames) {
    WavHeader header;
    header.channels = channels;
    header.bytesPerFrame = channels * sizeof(std::int16_t);
    header.bytesPerSecond = header.bytesPerFrame * kSampleRate;
    header.dataSize = header.bytesPerFrame * frames;
    // Leaves out the first tag and this field itself, 8 bytes. For 2 channels and 100 frames,
    // `dataSize` is 400 and this is 436.
    header.riffSize = sizeof(WavHeader) - 8 + header.dataSize;
    return header;
  }

  // The last check keeps `seconds` from dividing by zero.
  bool isValid() const { return riff == WavHeader().riff && data == WavHeader().data && bytesPerSecond > 0; }
  float seconds() const { return static_cast<float>(dataSize) / static_cast<float>(bytesPerSecond); }

  Tag riff{'R', 'I', 'F', 'F'};
  std::uint32_t riffSize = 0;
  Tag wave{'W', 'A', 'V', 'E'};
  Tag format{'f', 'm', 't', ' '};
  std::uint32_t formatSize = 16;
  std::uint16_t encoding = 1;
  std::uint16_t channels = 0;
  std::uint32_t sampleRate = kSampleRate;
  std::uint32_t bytesPerSecond = 0;
  std::uint16_t bytesPerFrame = 0;
  std::uint16_t bitsPerSample = 16;
  Tag data{'d', 'a', 't', 'a'};
  std::uint32_t dataSize = 0;
};

// Raw reading works only without padding and with the file's little-endian byte order.
static_assert(sizeof(WavHeader) == 44 && std::endian::native == std::endian::little);

}  // namespace platform
