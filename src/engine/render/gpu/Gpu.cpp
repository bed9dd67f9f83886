#include "engine/render/gpu/Gpu.hpp"

#include <algorithm>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/base/Services.hpp"
#include "engine/host/Screen.hpp"
#include "engine/host/Window.hpp"
#include "engine/scene/SceneLoader.hpp"

namespace driftshot {
namespace {

constexpr std::uint16_t kTrianglesOfQuad[] = {0, 1, 2, 0, 2, 3};

/// The most quads that one call paints. A driver that paints with the processor takes a call of up to 4096 indices
/// whole, and finds the upright rectangles among its pairs of triangles, which it paints a row at a time. A longer
/// call it cuts after an odd number of triangles, so that no pair after the cut is seen to make a rectangle.
constexpr int kQuadsACall = 680;

/// Textures are drawn to upside down, which leaves their top row first like that of any other picture.
Affine ProjectionOf(const Rect& view, bool toTexture) {
  const Vec2 scale = Vec2(2.f, toTexture ? -2.f : 2.f) / view.Size();
  return {{scale.x, 0.f}, {0.f, scale.y}, -view.Centre() * scale};
}

void CutTo(const Rect& area, const Affine& projection, glm::ivec2 targetSize) {
  const Rect projected = BoundsOf(projection, area);
  const auto toPixels = [&](Vec2 point) { return glm::ivec2(glm::round((point + 1.f) * 0.5f * Vec2(targetSize))); };
  const glm::ivec2 corner = toPixels(projected.min);
  const glm::ivec2 size = glm::max(toPixels(projected.max) - corner, 0);
  glScissor(corner.x, corner.y, size.x, size.y);
}

Shader::Surface SurfaceOf(const Texture& texture, bool recoloured) {
  if (texture.kind == Texture::Kind::White)
    return recoloured ? Shader::Surface::RecolouredPlain : Shader::Surface::Plain;
  if (texture.kind == Texture::Kind::DistanceField) return Shader::Surface::Lettering;
  return recoloured ? Shader::Surface::RecolouredPicture : Shader::Surface::Picture;
}

void Clear(const Color& color) {
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

Gpu::Context::Context() { Service<Window>().RequireContext(); }

Gpu::Gpu() {
  Service<SceneLoader>().onUnloaded.Add(this, [this](int) {
    // A mask is as large as the window, and goes with the scene that drew it: a match draws none.
    m_Mask.reset();
    m_Textures.EndScene();
  });

  glGenBuffers(1, &m_VertexBuffer);
  glGenBuffers(1, &m_IndexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_IndexBuffer);
  // Every call counts its quads' corners from its first: one set of indices serves them all. It holds a quad more
  // than a call takes, since the driver reads a call that ends at the last index as one that may run past it.
  std::vector<std::uint16_t> indices;
  for (int quad = 0; quad <= kQuadsACall; ++quad) {
    for (const std::uint16_t corner : kTrianglesOfQuad) indices.push_back(quad * 4 + corner);
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
}

Gpu::~Gpu() {
  glDeleteBuffers(1, &m_VertexBuffer);
  glDeleteBuffers(1, &m_IndexBuffer);
}

int Gpu::Draw(const DrawList& list, const PaintPlan& plan, const Color& background, const Texture* target) {
  Pass pass{list, target, target ? target->size : Screen::Size(), ProjectionOf(list.View(), target != nullptr)};
  m_Textures.MakeRoomFor(list, pass.size);
  Upload(list, plan);
  BindTarget(pass);
  glViewport(0, 0, pass.size.x, pass.size.y);
  glDisable(GL_SCISSOR_TEST);
  Clear(plan.Background().value_or(background));
  glEnable(GL_SCISSOR_TEST);

  for (const Batch& batch : m_Batches) {
    // A camera cannot see its own picture.
    if (batch.texture == target) continue;
    const DrawList::Clip& clip = list.ClipAt(batch.clip);
    if (clip.shape != 0 && clip.shape != pass.drawnMask) DrawMask(pass, list.ClipAt(clip.shape));
    CutTo(clip.area, pass.projection, pass.size);
    using enum Shader::Masking;
    DrawBatch(pass, batch, clip.shape == 0 ? None : clip.inverse ? Outside : Inside);
  }
  // A picture drawn into a texture is handed to the driver at once. Held back until the next frame is shown, or for
  // ever where none is, it would keep alive every texture it drew from, and whatever had been deleted since.
  if (target) glFlush();
  return pass.calls;
}

Pixels Gpu::Read(const Texture& target) {
  Pixels pixels = Pixels::Filled(target.size, kClear);
  m_Textures.BindTarget(target);
  glReadPixels(0, 0, target.size.x, target.size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data.data());
  return pixels;
}

Gpu::Batch Gpu::NextBatch(const Texture* texture, int clip) const {
  return {texture, clip, static_cast<int>(m_Quads.size())};
}

void Gpu::Extend(Batch& batch, const DrawList& list, const DrawList::Run& run) {
  for (const Quad& quad : list.QuadsOf(run)) {
    batch.recoloured |= quad.front().flash.a > 0 || quad.front().shading.x > 0.f;
    batch.opaque = batch.opaque && batch.texture->opaque &&
                   std::ranges::all_of(quad, [](const Vertex& corner) { return corner.color.a == UINT8_MAX; });
    m_Quads.push_back(quad);
  }
  batch.quadCount = static_cast<int>(m_Quads.size()) - batch.firstQuad;
}

void Gpu::Upload(const DrawList& list, const PaintPlan& plan) {
  m_Quads.clear();
  m_Drawn.clear();
  m_Batches.clear();
  m_MaskBatches.clear();
  for (const PaintPlan::Batch& planned : plan.Batches()) {
    Batch& batch = m_Batches.emplace_back(NextBatch(planned.texture, planned.clip));
    m_Drawn.push_back(planned.texture);
    plan.ForEachRun(planned, [&](const DrawList::Run& run) { Extend(batch, list, run); });
  }
  for (const DrawList::Run& run : list.MaskRuns()) {
    Extend(m_MaskBatches.emplace_back(NextBatch(run.texture, run.clip)), list, run);
    m_Drawn.push_back(run.texture);
  }

  m_Textures.Prepare(m_Drawn);

  glBufferData(GL_ARRAY_BUFFER, std::span(m_Quads).size_bytes(), m_Quads.data(), GL_STREAM_DRAW);
}

void Gpu::BindTarget(const Pass& pass) {
  if (pass.target) {
    m_Textures.BindTarget(*pass.target);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
}

void Gpu::DrawMask(Pass& pass, const DrawList::Clip& clip) {
  const glm::ivec2 size = m_Mask ? glm::max(m_Mask->size, pass.size) : pass.size;
  if (!m_Mask || m_Mask->size != size) m_Mask = Texture::RenderTarget(size);

  m_Textures.BindTarget(*m_Mask);
  CutTo(clip.area, pass.projection, pass.size);
  Clear(kClear);
  for (const Batch& batch : std::span(m_MaskBatches).subspan(clip.firstMaskRun, clip.maskRunCount)) {
    DrawBatch(pass, batch, Shader::Masking::None);
  }
  pass.drawnMask = clip.shape;

  BindTarget(pass);
  glActiveTexture(GL_TEXTURE0 + Shader::kMaskUnit);
  m_Textures.Bind(*m_Mask);
  glActiveTexture(GL_TEXTURE0 + Shader::kPictureUnit);
}

void Gpu::DrawBatch(Pass& pass, const Batch& batch, Shader::Masking masking) {
  const Shader::Surface surface = SurfaceOf(*batch.texture, batch.recoloured);
  const TextureCache::Binding binding = m_Textures.Bind(*batch.texture);
  m_Shaders
      .try_emplace({surface, masking, binding.straight, binding.levelled}, surface, masking, binding.straight,
                   binding.levelled)
      .first->second.Use(pass.projection, binding.stretch);
  Blend(!batch.opaque || masking != Shader::Masking::None);
  for (int first = 0; first < batch.quadCount; first += kQuadsACall) {
    Shader::DescribeVertices((batch.firstQuad + first) * sizeof(Quad));
    const int quads = std::min(kQuadsACall, batch.quadCount - first);
    // Told which corners the call reads, such a driver takes it whole rather than in parts.
    glDrawRangeElements(GL_TRIANGLES, 0, quads * 4 - 1, quads * static_cast<int>(std::size(kTrianglesOfQuad)),
                        GL_UNSIGNED_SHORT, nullptr);
    ++pass.calls;
  }
}

void Gpu::Blend(bool on) {
  if (std::exchange(m_Blending, on) == on) return;
  if (on) {
    glEnable(GL_BLEND);
  } else {
    glDisable(GL_BLEND);
  }
}

}  // namespace driftshot
