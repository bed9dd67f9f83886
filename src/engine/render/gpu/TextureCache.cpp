#include "engine/render/gpu/TextureCache.hpp"

#include <GLES3/gl3.h>

#include "engine/base/Log.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/timing/Time.hpp"

namespace driftshot {
namespace {

/// The padding between the sprites of an atlas keeps them apart down to a quarter of their size, and no further.
constexpr int kSmallestAtlasLevel = 2;

/// Roughly what a battle shows. Beyond it, pages that have gone unseen for this long are given up.
constexpr std::size_t kBudgetBytes = 96 << 20;
constexpr float kSecondsUntilStale = 4.f;

void UploadColors(glm::ivec2 size, const Pixel* pixels) {
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void UploadWithSmallerVersions(const Pixels& pixels) {
  UploadColors(pixels.size, pixels.data.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
}

void UploadAtlasPage(const Texture& page) {
  const std::optional<Pixels> pixels = LoadAtlasPage(page.file, page.size);
  if (!pixels) Log::Error("The picture file \"{}\" is missing or damaged.", page.file);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestAtlasLevel);
  const Pixels blank = Pixels::Filled({1, 1}, kClear);
  UploadWithSmallerVersions(pixels ? *pixels : blank);
}

void Upload(const Texture& texture) {
  switch (texture.kind) {
    case Texture::Kind::White: return;
    case Texture::Kind::AtlasPage: return UploadAtlasPage(texture);
    case Texture::Kind::Picture: return UploadWithSmallerVersions(texture.pixels);
    case Texture::Kind::RenderTarget:
      return UploadColors(texture.size, Pixels::Filled(texture.size, kClear).data.data());
    case Texture::Kind::DistanceField:
      return glTexImage2D(GL_TEXTURE_2D, 0, GL_R16F, texture.size.x, texture.size.y, 0, GL_RED, GL_HALF_FLOAT,
                          texture.distances.data());
  }
}

}  // namespace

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
    if (texture.complete) texture.complete();
    glBindTexture(GL_TEXTURE_2D, copy.name);
    Upload(texture);
    copy.revision = texture.revision;
  }
  return copy;
}

void TextureCache::Bind(const Texture& texture) { glBindTexture(GL_TEXTURE_2D, CopyOf(texture).name); }

void TextureCache::BindTarget(const Texture& texture) {
  Copy& copy = CopyOf(texture);
  const bool isNew = copy.framebuffer == 0;
  if (isNew) glGenFramebuffers(1, &copy.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer);
  if (isNew) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.name, 0);
}

void TextureCache::MakeRoomFor(const DrawList& list) {
  for (const DrawList::Run& run : list.Runs()) {
    if (const auto found = m_Copies.find(run.texture); found != m_Copies.end()) found->second.leftOver = false;
  }
  std::erase_if(m_Copies, [](const auto& entry) { return entry.second.leftOver || entry.second.original.expired(); });
  if (Bytes() > kBudgetBytes) ReleaseStalestAtlas();
}

void TextureCache::EndScene() {
  for (auto& [address, copy] : m_Copies) {
    const auto texture = copy.original.lock();
    copy.leftOver = texture && texture->kind == Texture::Kind::AtlasPage;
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

std::size_t TextureCache::Bytes() const {
  std::size_t bytes = 0;
  for (const auto& [address, copy] : m_Copies) {
    if (const auto texture = copy.original.lock()) {
      const std::size_t texelBytes =
          texture->kind == Texture::Kind::DistanceField ? sizeof(std::uint16_t) : sizeof(Pixel);
      bytes += texelBytes * texture->size.x * texture->size.y;
    }
  }
  return bytes;
}

}  // namespace driftshot
