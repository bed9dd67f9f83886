#include "engine/render/gpu/TextureCache.hpp"

#include <GLES3/gl3.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <limits>
#include <mutex>
#include <optional>
#include <span>
#include <string_view>
#include <thread>
#include <utility>

#include "engine/base/Log.hpp"
#include "engine/render/Blocks.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/timing/Time.hpp"

namespace driftshot {
namespace {

/// The padding between the sprites of an atlas keeps them apart down to a quarter of their size, and no further.
constexpr int kSmallestAtlasLevel = kAtlasLevels - 1;

/// Pages of a little more than a battle shows, at the sizes that they are kept. Beyond it, pages that have gone unseen
/// for this long are given up.
constexpr std::size_t kBudgetTexels = 24 << 20;
constexpr float kSecondsUntilStale = 4.f;

constexpr int kLargeBlockBytes = 1 << 20;

/// Not in the headers of every system.
constexpr GLenum kCompressedBlocks = 0x83F3;
constexpr GLenum kBlueFirst = 0x80E1;

/// Whether the driver paints with the processor rather than with a graphics card. A graphics card's sampler mixes two
/// levels of a page at no cost, and decodes blocks as it reads them, gaining by reading a quarter of the bytes.
bool PaintsWithTheProcessor() {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (!renderer) return false;
  const std::string_view name(renderer);
  return name.find("llvmpipe") != std::string_view::npos || name.find("softpipe") != std::string_view::npos;
}

bool HasExtension(std::string_view wanted) {
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint index = 0; index < count; ++index) {
    const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(index)));
    if (name && std::string_view(name) == wanted) return true;
  }
  return false;
}

void UploadColors(int level, glm::ivec2 size, const Pixel* pixels) {
  glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

/// Made by the same mean of four as the bake's smaller versions of atlas pages. The driver would make them too, but
/// without a graphics card it first works out a program for that, which costs a frame of its own.
void UploadWithSmallerVersions(const Pixels& pixels) {
  UploadColors(0, pixels.size, pixels.data.data());
  int level = 0;
  const Pixels* larger = &pixels;
  Pixels smaller;
  while (larger->size.x >= 2 && larger->size.y >= 2) {
    smaller = Halved(*larger);
    UploadColors(++level, smaller.size, smaller.data.data());
    larger = &smaller;
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
}

/// How the card is given a page: as blocks, as pixels, as pixels with blue first as a window keeps them, or for a page
/// that is all white, as its alpha alone, a byte to a texel that is read as the colour too.
enum class PageForm { Blocks, Pixels, BlueFirstPixels, Alphas };

/// How pages suit the driver.
struct PageSettings {
  bool asBlocks = true;            ///< It samples blocks, else it is given pixels.
  bool backdropsAsPixels = false;  ///< Even so, pages of backdrops are given as pixels.
  bool whiteAsAlphas = false;      ///< A page that is all white is given as its alpha alone.
  /// It is given the level that a page is kept at alone, without the smaller ones, and reads that for any size.
  bool oneLevel = false;
  /// Pixels go with blue first. A driver that paints with the processor copies a rectangle of those a row at a time
  /// into a window, where it otherwise works out each pixel apart.
  bool blueFirst = false;

  int LastLevel(int first) const { return oneLevel ? first : kSmallestAtlasLevel; }

  PageForm FormOf(const PageBand& band) const {
    if (whiteAsAlphas && band.colours == BlockColours::White) return PageForm::Alphas;
    if (asBlocks && !(backdropsAsPixels && band.backdrop)) return PageForm::Blocks;
    return blueFirst ? PageForm::BlueFirstPixels : PageForm::Pixels;
  }
};

/// None for blocks, which take a byte to a texel only as a whole.
std::size_t BytesPerTexel(PageForm form) {
  switch (form) {
    case PageForm::Blocks: return 0;
    case PageForm::Pixels:
    case PageForm::BlueFirstPixels: return sizeof(Pixel);
    case PageForm::Alphas: return 1;
  }
  return 0;
}

std::vector<std::uint8_t> AlphasOf(const Pixels& pixels) {
  std::vector<std::uint8_t> alphas(pixels.data.size());
  std::ranges::transform(pixels.data, alphas.begin(), [](const Pixel& pixel) { return pixel.a; });
  return alphas;
}

/// Puts blue first in place, so that a band is never held twice over: the pixels' red then holds their blue.
Pixels BlueFirst(Pixels pixels) {
  for (Pixel& pixel : pixels.data) std::swap(pixel.r, pixel.b);
  return pixels;
}

/// Reads pages each on a thread of its own, so that a screen that needs several waits for about the largest alone.
/// The threads hand over bands, in the form that suits the driver, and wait while a page has some not yet taken.
class PageReading {
 public:
  struct Band {
    int page = 0;
    int level = 0;  ///< Of the page as it is kept.
    int top = 0;
    glm::ivec2 size{0};
    PageForm form = PageForm::Blocks;
    std::vector<std::uint8_t> bytes;  ///< Blocks or alphas.
    Pixels pixels;                    ///< With blue first, for that form.
  };

  /// Each page from the level that it is kept at.
  PageReading(std::span<const std::pair<const Texture*, int>> pages, const PageSettings& settings)
      : m_Settings(settings), m_Pages(pages.size()) {
    for (std::size_t index = 0; index < pages.size(); ++index) {
      m_Readers.emplace_back([this, index, page = pages[index]] { Read(static_cast<int>(index), page); });
    }
  }

  /// The next band of any page, or nothing once all have been read.
  std::optional<Band> Next() {
    std::unique_lock lock(m_Mutex);
    m_Changed.wait(lock, [&] { return !m_Bands.empty() || m_Finished == m_Pages.size(); });
    if (m_Bands.empty()) return std::nullopt;
    Band band = std::move(m_Bands.front());
    m_Bands.pop_front();
    --m_Pages[band.page].waiting;
    m_Changed.notify_all();
    return band;
  }

  bool Failed(int page) const { return m_Pages[page].failed; }
  /// Whether the card is given the page's colour apart from its alpha. Unpacked pixels are premultiplied.
  bool Straight(int page) const { return m_Pages[page].straight; }

 private:
  static constexpr int kBandsWaiting = 2;

  struct Page {
    int waiting = 0;
    bool failed = false;
    bool straight = false;
  };

  void Read(int index, std::pair<const Texture*, int> page) {
    const auto [texture, first] = page;
    bool straight = false;
    const int last = m_Settings.LastLevel(first);
    const bool read = ReadAtlasPageInBands(texture->file, texture->size, first, last, [&](const PageBand& read) {
      Band band{index, read.level - first, read.top, read.size, m_Settings.FormOf(read)};
      switch (band.form) {
        case PageForm::Blocks:
          band.bytes.assign(read.blocks.begin(), read.blocks.end());
          straight = read.colours == BlockColours::Straight;
          break;
        case PageForm::Pixels: band.pixels = DecodeBlocks(read.blocks, read.size, read.colours); break;
        case PageForm::BlueFirstPixels:
          band.pixels = BlueFirst(DecodeBlocks(read.blocks, read.size, read.colours));
          break;
        case PageForm::Alphas: band.bytes = AlphasOf(DecodeBlocks(read.blocks, read.size, read.colours)); break;
      }
      std::unique_lock lock(m_Mutex);
      m_Changed.wait(lock, [&] { return m_Pages[index].waiting < kBandsWaiting; });
      ++m_Pages[index].waiting;
      m_Bands.push_back(std::move(band));
      m_Changed.notify_all();
    });
    const std::scoped_lock lock(m_Mutex);
    m_Pages[index].failed = !read;
    m_Pages[index].straight = read && straight;
    ++m_Finished;
    m_Changed.notify_all();
  }

  const PageSettings m_Settings;
  std::mutex m_Mutex;
  std::condition_variable m_Changed;
  std::deque<Band> m_Bands;
  std::vector<Page> m_Pages;
  std::size_t m_Finished = 0;
  std::vector<std::jthread> m_Readers;  ///< Last, so that they stop before the rest goes.
};

void UploadBand(const PageReading::Band& band) {
  switch (band.form) {
    case PageForm::Blocks:
      return glCompressedTexSubImage2D(GL_TEXTURE_2D, band.level, 0, band.top, band.size.x, band.size.y,
                                       kCompressedBlocks, static_cast<GLsizei>(band.bytes.size()), band.bytes.data());
    case PageForm::Pixels:
      return glTexSubImage2D(GL_TEXTURE_2D, band.level, 0, band.top, band.size.x, band.size.y, GL_RGBA,
                             GL_UNSIGNED_BYTE, band.pixels.data.data());
    case PageForm::BlueFirstPixels:
      return glTexSubImage2D(GL_TEXTURE_2D, band.level, 0, band.top, band.size.x, band.size.y, kBlueFirst,
                             GL_UNSIGNED_BYTE, band.pixels.data.data());
    case PageForm::Alphas:
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      glTexSubImage2D(GL_TEXTURE_2D, band.level, 0, band.top, band.size.x, band.size.y, GL_RED, GL_UNSIGNED_BYTE,
                      band.bytes.data());
      return glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  }
}

/// Makes the driver's copy of a page at its final size, with room for its smaller versions.
void MakeStorage(PageForm form, glm::ivec2 size, int levels) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
  switch (form) {
    case PageForm::Blocks: return glTexStorage2D(GL_TEXTURE_2D, levels, kCompressedBlocks, size.x, size.y);
    case PageForm::Pixels: return glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
    case PageForm::BlueFirstPixels:
      // Kept in storage that can be made again, since the extension that brings the order has no sized form of it.
      for (int level = 0; level < levels; ++level) {
        const glm::ivec2 smaller = glm::max(size >> level, glm::ivec2(1));
        glTexImage2D(GL_TEXTURE_2D, level, kBlueFirst, smaller.x, smaller.y, 0, kBlueFirst, GL_UNSIGNED_BYTE, nullptr);
      }
      return;
    case PageForm::Alphas:
      glTexStorage2D(GL_TEXTURE_2D, levels, GL_R8, size.x, size.y);
      for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
      }
      return;
  }
}

/// What reading a page told of it.
struct PageRead {
  bool straight = false;  ///< Its colour is apart from its alpha.
  PageForm form = PageForm::Blocks;
};

/// The driver's copy is made once at its final size, when the first band tells in what form, and filled a band at a
/// time: no whole copy of a page is ever alive beside it. The smaller versions are baked too.
std::vector<PageRead> UploadAtlasPages(std::span<const std::pair<const Texture*, int>> pages,
                                       std::span<const unsigned> names, const PageSettings& settings) {
  std::vector<std::optional<PageForm>> forms(pages.size());
  const auto bind = [&](std::size_t index, PageForm form) {
    glBindTexture(GL_TEXTURE_2D, names[index]);
    if (forms[index]) return;
    forms[index] = form;
    const auto [page, level] = pages[index];
    MakeStorage(form, AtlasLevelSize(page->size, level), settings.LastLevel(level) - level + 1);
  };
  PageReading reading(pages, settings);
  while (const std::optional<PageReading::Band> band = reading.Next()) {
    bind(band->page, band->form);
    UploadBand(*band);
  }
  std::vector<PageRead> read(pages.size());
  for (std::size_t index = 0; index < pages.size(); ++index) {
    const auto [page, first] = pages[index];
    bind(index, settings.asBlocks    ? PageForm::Blocks
                : settings.blueFirst ? PageForm::BlueFirstPixels
                                     : PageForm::Pixels);
    read[index] = {reading.Straight(static_cast<int>(index)), *forms[index]};
    if (reading.Failed(static_cast<int>(index))) {
      Log::Error("The picture file \"{}\" is missing or damaged.", page->file);
      // Blocks of zeros are clear, as pixels and alphas of zeros are.
      for (int level = first; level <= settings.LastLevel(first); ++level) {
        const glm::ivec2 size = AtlasLevelSize(page->size, level);
        const std::size_t texels = static_cast<std::size_t>(size.x) * size.y;
        const std::size_t bytes = std::max(BlockBytesFor(size), texels * BytesPerTexel(*forms[index]));
        UploadBand(
            {0, level - first, 0, size, *forms[index], std::vector<std::uint8_t>(bytes), Pixels::Filled(size, kClear)});
      }
    }
    // The shader leans towards the larger of two levels, and the graphics card mixes them at no cost.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, settings.oneLevel ? GL_LINEAR : GL_LINEAR_MIPMAP_LINEAR);
  }
  return read;
}

/// Along the way across the quad that the picture is seen finest, so that a sprite stretched one way is still seen
/// finely the other. The quad's first corner and the two after it map the picture evenly, whether the quad is a square
/// or a part of a fan of triangles whose sides run every way: the fewest texels a pixel takes in any direction is the
/// smaller singular value of that mapping.
float TexelsPerPixel(const Quad& quad, Vec2 texelsPerUv, Vec2 pixelsPerUnit) {
  const glm::mat2 pixels((quad[1].position - quad[0].position) * pixelsPerUnit,
                         (quad[2].position - quad[0].position) * pixelsPerUnit);
  const float area = glm::determinant(pixels);
  // A sliver a pixel across or less says nothing of what it reads.
  if (std::abs(area) < 1.f) return std::numeric_limits<float>::max();
  const glm::mat2 texels((quad[1].uv - quad[0].uv) * texelsPerUv, (quad[2].uv - quad[0].uv) * texelsPerUv);
  const glm::mat2 mapping = texels * glm::inverse(pixels);
  const float squares = glm::dot(mapping[0], mapping[0]) + glm::dot(mapping[1], mapping[1]);
  const float product = glm::determinant(mapping);
  return std::sqrt(std::max(0.f, squares - std::sqrt(std::max(0.f, squares * squares - 4.f * product * product))) /
                   2.f);
}

void Upload(const Texture& texture) {
  switch (texture.kind) {
    case Texture::Kind::White: return;
    case Texture::Kind::AtlasPage: return;  // Read by `TextureCache::ReadPages`.
    case Texture::Kind::Picture: return UploadWithSmallerVersions(texture.pixels);
    // Cleared by the card once it is attached, rather than copied from a cleared picture as large.
    case Texture::Kind::RenderTarget: return UploadColors(0, texture.size, nullptr);
    case Texture::Kind::DistanceField: return;  // Written by `WriteFields`.
  }
}

/// The rows of a distance field that the card keeps: enough for those in use, in steps that double.
int RowsKept(const Texture& field) {
  constexpr int kFewestRows = 128;
  int rows = std::min(kFewestRows, field.size.y);
  while (rows < field.rowsInUse && rows < field.size.y) rows = std::min(rows * 2, field.size.y);
  return rows;
}

/// Makes the card's copy of a field anew at `rows`, if given, and writes the parts of it that it lacks. The field is
/// kept on the card alone: the pieces come and go with each copy, and no whole field is ever held beside it.
void WriteFields(const Texture& texture, std::optional<int> rows) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, sizeof(std::uint16_t));
  if (rows) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R16F, texture.size.x, *rows, 0, GL_RED, GL_HALF_FLOAT, nullptr);
    constexpr int kBandRows = 64;
    const std::vector<std::uint16_t> band(static_cast<std::size_t>(texture.size.x) * kBandRows, texture.blankDistance);
    for (int top = 0; top < *rows; top += kBandRows) {
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, texture.size.x, std::min(kBandRows, *rows - top), GL_RED, GL_HALF_FLOAT,
                      band.data());
    }
  }
  for (const Texture::FieldPiece& piece : texture.pieces) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, piece.corner.x, piece.corner.y, piece.size.x, piece.size.y, GL_RED, GL_HALF_FLOAT,
                    piece.distances.data());
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

}  // namespace

TextureCache::TextureCache()
    : m_TakesBlocks(HasExtension("GL_EXT_texture_compression_s3tc")),
      m_PaintsWithTheProcessor(PaintsWithTheProcessor()),
      m_TakesBlueFirst(HasExtension("GL_EXT_texture_format_BGRA8888")) {
  // Pages and the driver's copies of them take megabytes each. Freed, they should go back to the system at once,
  // which they stop doing once the heap has raised its threshold for that to the size of a large block freed earlier.
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
}

int TextureCache::LevelFor(float texelsPerPixel) {
  // The corners of a quad are rounded, and the more so for the uv and place of a small one, such as a piece of a
  // picture: a hair short of a power of two is taken for it, so that each quad of a picture wants the same level.
  const float ratio = texelsPerPixel * 1.0001f;
  if (!(ratio >= 2.f)) return 0;
  return std::min(kSmallestAtlasLevel, static_cast<int>(std::log2(std::min(ratio, 16.f))));
}

TextureCache::Copy::Copy(const Texture& texture) : original(texture.weak_from_this()) {
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

TextureCache::Copy::~Copy() {
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteTextures(1, &name);
}

TextureCache::Copy& TextureCache::CopyOf(const Texture& texture) {
  // An orphan's weak pointer holds on to the memory of its texture, so no other texture can have that address.
  Copy& copy = m_Copies.try_emplace(&texture, texture).first->second;
  copy.lastUsed = Time::UnscaledNow();
  if (copy.revision != texture.revision) {
    if (texture.kind == Texture::Kind::AtlasPage) {
      const std::pair<const Texture*, Copy*> page(&texture, &copy);
      ReadPages({&page, 1});
      return copy;
    }
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (texture.kind == Texture::Kind::DistanceField) {
      // A field that outgrows its rows is made again, taller, and all of it written afresh.
      const int rows = RowsKept(texture);
      const bool whole = rows > copy.rows;
      if (texture.complete) texture.complete(whole);
      WriteFields(texture, whole ? std::optional(rows) : std::nullopt);
      texture.pieces.clear();
      copy.rows = rows;
    } else {
      if (texture.complete) texture.complete(true);
      Upload(texture);
      copy.levelled = texture.kind == Texture::Kind::Picture;
    }
    if (texture.kind == Texture::Kind::RenderTarget) ClearTarget(copy);
    copy.revision = texture.revision;
  }
  return copy;
}

void TextureCache::ClearTarget(Copy& copy) {
  GLint drawnTo = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawnTo);
  if (copy.framebuffer == 0) {
    glGenFramebuffers(1, &copy.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.name, 0);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer);
  }
  const bool cut = glIsEnabled(GL_SCISSOR_TEST);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0.f, 0.f, 0.f, 0.f);
  glClear(GL_COLOR_BUFFER_BIT);
  if (cut) glEnable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawnTo));
}

void TextureCache::ReadPages(std::span<const std::pair<const Texture*, Copy*>> copies) {
  std::vector<std::pair<const Texture*, int>> pages;
  std::vector<unsigned> names;
  for (const auto& [texture, copy] : copies) {
    const auto wanted = m_LevelsWanted.find(texture);
    copy->level = wanted == m_LevelsWanted.end() ? 0 : wanted->second;
    copy->revision = texture->revision;
    pages.emplace_back(texture, copy->level);
    names.push_back(copy->name);
  }
  // Without a graphics card, choosing a level for each pixel and mixing two of them costs more than all else that the
  // sampler does. A page is kept at the level that its finest picture in view needs, so the rest of it shrinks from
  // there, by no more than half for a picture as large as its neighbours, and that shows no step.
  const PageSettings settings{.asBlocks = m_TakesBlocks,
                              .backdropsAsPixels = m_PaintsWithTheProcessor,
                              .whiteAsAlphas = m_PaintsWithTheProcessor,
                              .oneLevel = m_PaintsWithTheProcessor,
                              .blueFirst = m_PaintsWithTheProcessor && m_TakesBlueFirst};
  const std::vector<PageRead> read = UploadAtlasPages(pages, names, settings);
  // The readers' bands are freed on threads of their own, whose heaps would otherwise keep that memory.
  malloc_trim(0);
  for (std::size_t index = 0; index < copies.size(); ++index) {
    copies[index].second->straight = read[index].straight;
    copies[index].second->bytesPerTexel = BytesPerTexel(read[index].form);
    copies[index].second->levelled = settings.LastLevel(pages[index].second) > pages[index].second;
  }
}

TextureCache::Binding TextureCache::Bind(const Texture& texture) {
  const Copy& copy = CopyOf(texture);
  glBindTexture(GL_TEXTURE_2D, copy.name);
  return {texture.kind == Texture::Kind::DistanceField ? static_cast<float>(texture.size.y) / copy.rows : 1.f,
          copy.straight, copy.levelled};
}

void TextureCache::BindTarget(const Texture& texture) {
  glBindFramebuffer(GL_FRAMEBUFFER, CopyOf(texture).framebuffer);
}

void TextureCache::MakeRoomFor(const DrawList& list, glm::ivec2 targetSize) {
  m_LevelsWanted.clear();
  const Vec2 pixelsPerUnit = Vec2(targetSize) / list.View().Size();
  for (const DrawList::Run& run : list.Runs()) {
    if (const auto found = m_Copies.find(run.texture); found != m_Copies.end()) {
      found->second.leftOver = false;
      found->second.scenesUnseen = 0;
    }
    if (run.texture->kind != Texture::Kind::AtlasPage) continue;
    int& level = m_LevelsWanted.try_emplace(run.texture, kSmallestAtlasLevel).first->second;
    for (const Quad& quad : list.QuadsOf(run)) {
      if (level == 0) break;
      level = std::min(level, LevelFor(TexelsPerPixel(quad, run.texture->size, pixelsPerUnit)));
    }
  }
  // A copy too coarse for this list is made again, finer.
  std::erase_if(m_Copies, [&](const auto& entry) {
    const auto wanted = m_LevelsWanted.find(entry.first);
    return wanted != m_LevelsWanted.end() && wanted->second < entry.second.level;
  });
  std::erase_if(m_Copies, [](const auto& entry) { return entry.second.leftOver || entry.second.original.expired(); });
  if (PageTexels() > kBudgetTexels) ReleaseStalestAtlas();
}

void TextureCache::Prepare(std::span<const Texture* const> textures) {
  std::vector<std::pair<const Texture*, Copy*>> unread;
  for (const Texture* texture : textures) {
    if (texture->kind != Texture::Kind::AtlasPage) continue;
    const auto [entry, isNew] = m_Copies.try_emplace(texture, *texture);
    if (entry->second.revision != texture->revision &&
        std::ranges::find(unread, texture, [](const auto& pair) { return pair.first; }) == unread.end()) {
      unread.emplace_back(texture, &entry->second);
    }
  }
  if (!unread.empty()) ReadPages(unread);
}

void TextureCache::EndScene() {
  for (auto& [address, copy] : m_Copies) {
    const auto texture = copy.original.lock();
    // A page outlives one scene that does not show it, such as a loading screen on the way back to where it was seen.
    copy.leftOver = texture && texture->kind == Texture::Kind::AtlasPage && ++copy.scenesUnseen > 1;
  }
}

void TextureCache::ReleaseStalestAtlas() {
  const Texture* stalest = nullptr;
  float used = Time::UnscaledNow() - kSecondsUntilStale;
  for (const auto& [texture, copy] : m_Copies) {
    if (texture->kind != Texture::Kind::AtlasPage || copy.lastUsed >= used) continue;
    stalest = texture;
    used = copy.lastUsed;
  }
  m_Copies.erase(stalest);
}

std::size_t TextureCache::PageTexels() const {
  std::size_t texels = 0;
  for (const auto& [address, copy] : m_Copies) {
    if (const auto texture = copy.original.lock(); texture && texture->kind == Texture::Kind::AtlasPage) {
      const glm::ivec2 size = AtlasLevelSize(texture->size, copy.level);
      texels += static_cast<std::size_t>(size.x) * size.y;
    }
  }
  return texels;
}

std::size_t TextureCache::Bytes() const {
  std::size_t bytes = 0;
  for (const auto& [address, copy] : m_Copies) {
    if (const auto texture = copy.original.lock()) {
      glm::ivec2 size = texture->size >> copy.level;
      if (texture->kind == Texture::Kind::AtlasPage) {
        bytes += copy.bytesPerTexel == 0 ? BlockBytesFor(size) : copy.bytesPerTexel * size.x * size.y;
      } else {
        const std::size_t texelBytes =
            texture->kind == Texture::Kind::DistanceField ? sizeof(std::uint16_t) : sizeof(Pixel);
        if (texture->kind == Texture::Kind::DistanceField) size.y = copy.rows;
        bytes += texelBytes * size.x * size.y;
      }
    }
  }
  return bytes;
}

}  // namespace driftshot
