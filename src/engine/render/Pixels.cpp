/*
 * Moves pictures between files and premultiplied pixels in memory. Decoding an image multiplies
 * colour by alpha and encoding a PNG divides it out again on a copy, so callers deal only in
 * premultiplied pixels. Atlas pages take another path: their compressed levels are unpacked in
 * bands that go to a callback, and loading a whole page is that same reader with a callback that
 * decodes the first level. Shrinking averages whole squares of pixels in one pass.
 */
#include "engine/render/Pixels.hpp"

#include <algorithm>
#include <fstream>
#include <memory>
#include <utility>

#include <SDL_image.h>
#include <zstd.h>

#include "engine/render/Blocks.hpp"

namespace driftshot {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

// Takes a null surface as a failed load, and copies the pixels out before the converted surface is
// freed. They are not premultiplied yet.
std::optional<Pixels> ReadSurface(const Surface& loaded) {
  if (!loaded) return std::nullopt;
  const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return std::nullopt;
  // Rows of four-byte pixels are never padded.
  const auto* first = static_cast<const Pixel*>(rgba->pixels);
  return Pixels{{rgba->w, rgba->h}, {first, first + static_cast<size_t>(rgba->w) * rgba->h}};
}

void Premultiply(Pixel& pixel) {
  // Adding 127 rounds to the nearest step: 200 at alpha 128 becomes 25727 / 255, which is 100.
  for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
}

// Rounding loses a little on the way back: 100 at alpha 128 gives 25564 / 128, which is 199 where
// 200 went in. Alpha 0 would divide by zero, and alpha 255 changes nothing. The cap is for a
// channel larger than its alpha, which would overflow the byte.
void Unpremultiply(Pixel& pixel) {
  if (pixel.a == 0 || pixel.a == 255) return;
  for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
    *channel = std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a);
  }
}

size_t AppendToString(SDL_RWops* stream, const void* bytes, size_t size, size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
  // SDL takes a smaller count than it asked for as a failed write.
  return count;
}

}  // namespace

Color Pixel::ToColor() const {
  const float alpha = a;
  // Dividing by the alpha byte undoes the premultiplying and scales to 0 to 1 at once: 100 at
  // alpha 200 gives 0.5.
  return a == 0 ? kClear : Color{r / alpha, g / alpha, b / alpha, alpha / 255.f};
}

Pixels Pixels::Filled(glm::ivec2 size, const Color& color) {
  return {size, std::vector(static_cast<size_t>(size.x) * size.y, Pixel::From(color))};
}

std::optional<Pixels> DecodeImage(std::string_view bytes) {
  if (bytes.empty()) return std::nullopt;
  // The stream reads the caller's bytes in place, and the 1 has SDL_image close it whether or not
  // the load works.
  auto pixels = ReadSurface(Surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1)));
  if (pixels) std::ranges::for_each(pixels->data, Premultiply);
  return pixels;
}

// A side never reaches zero: 5 by 1 becomes 2 by 1, then 1 by 1.
glm::ivec2 AtlasLevelSize(glm::ivec2 size, int level) { return glm::max(size >> level, 1); }

// Bands may already have gone to `take` when this returns false, so the caller must then throw
// away what it gathered.
bool ReadAtlasPageInBands(const std::string& file, glm::ivec2 size, int first, int last,
                          const std::function<void(const PageBand& band)>& take) {
  // About a megabyte of pixels at the widest.
  constexpr std::size_t kBandBytes = 1 << 18;
  std::size_t packedBytes = 0;
  const std::unique_ptr<void, decltype(&SDL_free)> packed(SDL_LoadFile(file.c_str(), &packedBytes), SDL_free);
  if (!packed || size.x <= 0 || size.y <= 0) return false;
  const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> unpacker(ZSTD_createDCtx(), ZSTD_freeDCtx);
  const auto* bytes = static_cast<const char*>(packed.get());
  std::uint8_t marks = 0;
  std::size_t start = ZSTD_findFrameCompressedSize(bytes, packedBytes);
  // The first frame must unpack to exactly one byte. With the backdrop bit masked off, a value
  // beyond the last enumerator is refused before the cast.
  if (ZSTD_isError(start) || ZSTD_decompressDCtx(unpacker.get(), &marks, 1, bytes, start) != 1 ||
      (marks & ~kBackdropPage) > static_cast<std::uint8_t>(BlockColours::White)) {
    return false;
  }
  const auto colours = static_cast<BlockColours>(marks & ~kBackdropPage);
  const bool backdrop = (marks & kBackdropPage) != 0;
  std::vector<std::uint8_t> blocks;
  for (int level = 0; level < kAtlasLevels; ++level) {
    // Each frame is measured even if its level is not wanted, since that is how the start of the
    // next one is found.
    const std::size_t frameBytes = ZSTD_findFrameCompressedSize(bytes + start, packedBytes - start);
    if (ZSTD_isError(frameBytes)) return false;
    const std::size_t frameStart = std::exchange(start, start + frameBytes);
    // The levels that are not wanted are passed over unread.
    if (level < first || level > last) continue;

    const glm::ivec2 levelSize = AtlasLevelSize(size, level);
    const std::size_t rowBytes = BlockBytesFor({levelSize.x, kBlockSide});
    // A row of blocks larger than the band's budget still goes through, one at a time.
    const int rowsPerBand = static_cast<int>(std::max<std::size_t>(kBandBytes / rowBytes, 1));
    const int blockRows = BlocksFor(levelSize).y;
    ZSTD_inBuffer input{bytes + frameStart, frameBytes, 0};
    std::size_t left = 1;
    for (int row = 0; row < blockRows; row += rowsPerBand) {
      const int rows = std::min(rowsPerBand, blockRows - row);
      // The buffer is used again for each band, so the span given to `take` holds its contents
      // only during that call.
      blocks.resize(rows * rowBytes);
      ZSTD_outBuffer output{blocks.data(), blocks.size(), 0};
      while (output.pos < output.size) {
        const std::size_t before = output.pos;
        left = ZSTD_decompressStream(unpacker.get(), &output, &input);
        // A call that writes nothing with no input left means the frame is too short, and the loop
        // would otherwise never end.
        if (ZSTD_isError(left) || (output.pos == before && input.pos == input.size)) return false;
      }
      const int top = row * kBlockSide;
      // The last blocks can reach below the picture, so the height is cut to the rows that the
      // level really has.
      const glm::ivec2 bandSize(levelSize.x, std::min(rows * kBlockSide, levelSize.y - top));
      take({level, top, bandSize, blocks, colours, backdrop});
    }
    if (left != 0) {
      // The frame may still have its checksum to read.
      ZSTD_outBuffer none{nullptr, 0, 0};
      // With no room for output, a frame that holds more rows than the level needs cannot finish,
      // and `left` stays above zero.
      left = ZSTD_decompressStream(unpacker.get(), &none, &input);
    }
    // Nothing may follow the last row.
    if (left != 0 || input.pos != input.size) return false;
  }
  return start == packedBytes;
}

std::optional<Pixels> LoadAtlasPage(const std::string& file, glm::ivec2 size) {
  // Negative sides count as zero here, so they cannot ask for a huge buffer before the reader
  // refuses them.
  Pixels pixels{size, std::vector<Pixel>(static_cast<std::size_t>(std::max(size.x, 0)) * std::max(size.y, 0))};
  const bool read = ReadAtlasPageInBands(file, size, 0, 0, [&](const PageBand& band) {
    const Pixels decoded = DecodeBlocks(band.blocks, band.size, band.colours);
    // Bands are as wide as the page, so each lands as one unbroken run of rows.
    std::ranges::copy(decoded.data, pixels.data.begin() + static_cast<std::ptrdiff_t>(band.top) * size.x);
  });
  if (!read) return std::nullopt;
  return pixels;
}

namespace {

/// Apart from each other, so that the compiler may add many at once.
void AddBytes(const std::uint8_t* __restrict bytes, std::uint16_t* __restrict sums, std::size_t count) {
  // A sum of 16 bits has room for 257 rows of 255.
  for (std::size_t index = 0; index < count; ++index) sums[index] += bytes[index];
}

/// Each pixel from the sums of the `side` columns that it covers. Called with a constant side, it is made for it.
[[gnu::always_inline]] inline void AddAcross(const std::uint16_t* __restrict sums, std::uint8_t* __restrict out,
                                             int pixels, int side) {
  const int count = side * side;
  for (int x = 0; x < pixels; ++x) {
    for (int channel = 0; channel < 4; ++channel) {
      // Starting at half the count rounds to the nearest: 1, 2, 2 and 2 add up to 9 with it, and 9
      // / 4 gives 2.
      std::uint32_t sum = count / 2;
      for (int across = 0; across < side; ++across) sum += sums[(x * side + across) * 4 + channel];
      out[x * 4 + channel] = static_cast<std::uint8_t>(sum / count);
    }
  }
}

void AddAcrossAny(const std::uint16_t* sums, std::uint8_t* out, int pixels, int side) {
  switch (side) {
    case 2: return AddAcross(sums, out, pixels, 2);
    case 4: return AddAcross(sums, out, pixels, 4);
    default: return AddAcross(sums, out, pixels, side);
  }
}

}  // namespace

Pixels Halved(const Pixels& pixels, int times) {
  // Two halvings make squares of 4 by 4, averaged once from the source, so rounding errors do not
  // build up. As colours are premultiplied, clear pixels add no tint of their own.
  const int side = 1 << times;
  Pixels half{pixels.size / side, {}};
  half.data.resize(static_cast<size_t>(half.size.x) * half.size.y);
  // The rows of each band are summed byte by byte first, which goes many bytes to an instruction, and only then the
  // pixels across.
  const std::size_t bytesAcross = static_cast<size_t>(half.size.x) * side * 4;
  std::vector<std::uint16_t> columns(bytesAcross);
  for (int y = 0; y < half.size.y; ++y) {
    std::ranges::fill(columns, 0);
    for (int row = y * side; row < (y + 1) * side; ++row) {
      AddBytes(reinterpret_cast<const std::uint8_t*>(&pixels.At(0, row)), columns.data(), bytesAcross);
    }
    auto* out = reinterpret_cast<std::uint8_t*>(&half.At(0, y));
    AddAcrossAny(columns.data(), out, half.size.x, side);
  }
  return half;
}

std::string EncodePng(const Pixels& pixels) {
  std::vector<Pixel> straight = pixels.data;
  std::ranges::for_each(straight, Unpremultiply);
  // The surface borrows the memory of `straight`, which is declared first and so outlives it.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), pixels.size.x, pixels.size.y, 32,
                                                           pixels.size.x * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
  std::string bytes;
  SDL_RWops stream{.write = AppendToString};
  stream.hidden.unknown.data1 = &bytes;
  // A failed save may have appended some bytes already; clearing them makes an empty string the
  // sign of failure.
  if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) bytes.clear();
  return bytes;
}

bool SavePng(const Pixels& pixels, const std::string& file) {
  const std::string bytes = EncodePng(pixels);
  // The file is opened only once there is something to write, so a failed encoding leaves an
  // existing one as it was. Flushing first lets the test catch errors in writing out the last
  // bytes.
  return !bytes.empty() && (std::ofstream(file, std::ios::binary) << bytes << std::flush);
}

}  // namespace driftshot
