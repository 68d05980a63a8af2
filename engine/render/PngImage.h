#pragma once
// PNG encode and decode (libpng), 8 bits per channel RGBA, rows from the top.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct PngImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width x height x 4, first row at the top
};

// Larger images are refused on decode, before their pixels are allocated.
inline constexpr int kMaxPngSide = 8192;
inline constexpr long long kMaxPngPixels = 4096LL * 4096LL;
// The side allowed to images from stored or outside text (saved snapshots, downloaded
// pictures), which are small to send but large to decode.
inline constexpr int kMaxStoredPngSide = 2048;

// How hard the encoder works: a snapshot is kept and sent (one cheap row filter, fast
// compression); a written frame is looked at once (no filter, the fastest compression).
enum class PngEffort { Snapshot, Frame };

// Empty when the size does not match the bytes.
std::vector<std::uint8_t> encodePng(int width, int height, std::span<const std::uint8_t> rgba,
                                    PngEffort effort = PngEffort::Snapshot);
// Any PNG colour type and bit depth, converted to RGBA8; none (and the reason) when
// the bytes are not a whole, valid PNG no wider or taller than `maxSide` (at most
// kMaxPngSide).
std::optional<PngImage> decodePng(std::span<const std::uint8_t> bytes, std::string* error = nullptr,
                                  int maxSide = kMaxPngSide);
// Width and height from the header, with decodePng's checks of it; `rgba` stays empty.
// The pixels may still turn out broken when decoded.
std::optional<PngImage> readPngHeader(std::span<const std::uint8_t> bytes,
                                      std::string* error = nullptr, int maxSide = kMaxPngSide);

}  // namespace engine
