#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <tuple>
#include <vector>

#include "engine/base/Ref.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/PaintPlan.hpp"
#include "engine/render/gpu/Shader.hpp"
#include "engine/render/gpu/TextureCache.hpp"

namespace driftshot {

/// Paints draw lists with OpenGL ES 3. Asking for `Service<Gpu>()` is what starts the graphics.
class Gpu : public Tracked {
 public:
  Gpu();
  Gpu(const Gpu&) = delete;
  ~Gpu() override;

  /// Paints a list as planned over a background, to a render target or else the window. Returns the number of calls.
  int Draw(const DrawList& list, const PaintPlan& plan, const Color& background, const Texture* target);

  /// What has been drawn to a render target.
  Pixels Read(const Texture& target);

  TextureCache& Textures() { return m_Textures; }

 private:
  /// What one draw call paints.
  struct Batch {
    const Texture* texture;
    int clip;
    int firstQuad;
    int quadCount = 0;
    bool recoloured = false;
    /// Lets nothing behind show through anywhere, so it needs no blending: where the card paints on the processor,
    /// that spares reading back every pixel that it covers.
    bool opaque = true;
  };

  /// The list that is being painted, and where to.
  struct Pass {
    const DrawList& list;
    const Texture* target;
    glm::ivec2 size;
    Affine projection;
    int drawnMask = 0;  ///< The clip whose shape the mask texture holds.
    int calls = 0;
  };

  Batch NextBatch(const Texture* texture, int clip) const;
  void Extend(Batch& batch, const DrawList& list, const DrawList::Run& run);
  void Upload(const DrawList& list, const PaintPlan& plan);
  void BindTarget(const Pass& pass);
  void DrawMask(Pass& pass, const DrawList::Clip& clip);
  void DrawBatch(Pass& pass, const Batch& batch, Shader::Masking masking);
  void Blend(bool on);

  /// Made first, since the members below ask the context what it can do.
  struct Context {
    Context();
  } m_Context;
  TextureCache m_Textures;
  /// By whether colour is straight, and whether pictures are kept with their smaller versions.
  std::map<std::tuple<Shader::Surface, Shader::Masking, bool, bool>, Shader> m_Shaders;
  std::shared_ptr<Texture> m_Mask;
  unsigned m_VertexBuffer = 0;
  unsigned m_IndexBuffer = 0;
  bool m_Blending = true;

  std::vector<Quad> m_Quads;  ///< The batches' quads, each batch's together, in the order that they are painted.
  std::vector<Batch> m_Batches;
  std::vector<Batch> m_MaskBatches;     ///< One for each of the list's mask runs.
  std::vector<const Texture*> m_Drawn;  ///< What the batches draw from.
};

}  // namespace driftshot
