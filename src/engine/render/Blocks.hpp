#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/render/Pixels.hpp"

namespace driftshot {

/// Atlas pages are kept in blocks of four by four pixels, sixteen bytes each, as most graphics cards sample them
/// straight from memory (BC3): eight bytes of alpha, two end values and a three-bit step between them for each pixel,
/// then eight of colour, two 5:6:5 end colours and a two-bit step for each pixel. Rows of blocks go from the top, and
/// the pixels of a block from its top left, row by row.
inline constexpr int kBlockSide = 4;
inline constexpr int kBlockBytes = 16;

/// The blocks that cover a picture of this size, including those that only partly cover its right and bottom edges.
glm::ivec2 BlocksFor(glm::ivec2 size);
std::size_t BlockBytesFor(glm::ivec2 size);

/// The pixels of rows of blocks, premultiplied whichever way the blocks hold colour, for a graphics card that cannot
/// read them. `size` is that of the picture they cover: what lies beyond its edges is left out.
Pixels DecodeBlocks(std::span<const std::uint8_t> blocks, glm::ivec2 size,
                    BlockColours colours = BlockColours::Premultiplied);

}  // namespace driftshot
