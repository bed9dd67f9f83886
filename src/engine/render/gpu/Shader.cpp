/*
 * Builds one shader program for each combination of surface, masking and texture traits, from two
 * shared sources that a preamble of defines cuts to shape. The constructor compiles, links and
 * sets the texture units once; after that, Use selects the program and sets its projection, and
 * DescribeVertices points the attributes at a place in the bound vertex buffer.
 */
#include "engine/render/gpu/Shader.hpp"

#include <cstddef>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "engine/render/DrawList.hpp"

namespace driftshot {
namespace {

// The projection is a scale in xy and a shift in zw. For a view 16 wide and centred on x = 4 these
// are 0.125 and -0.5, so x = 12 lands on 1, the right edge.
constexpr const char* kVertexSource = R"(
uniform vec4 projection;
#if LETTERING
// A field is kept on only the rows that it uses, so its v coordinates stretch by this much.
uniform float stretch;
#endif
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inFlash;
layout(location = 4) in vec2 inShading;
out vec2 uv;
out vec4 color;
// Even across each quad, but not flat: a flat input has a processor-painted driver take every quad for two loose
// triangles, where it paints an upright rectangle a row at a time.
out vec4 flash;
out vec2 shading;

void main() {
  gl_Position = vec4(inPosition * projection.xy + projection.zw, 0.0, 1.0);
  uv = inUv;
#if LETTERING
  uv.y *= stretch;
#endif
  color = inColor;
  flash = inFlash;
  shading = inShading;
})";

// Results carry colour already multiplied by alpha, as the blending set up in Gpu expects, hence
// the step for straight textures. The flash is scaled by the result's alpha, so clear parts stay
// clear, and its own colour must come in multiplied by its alpha. The mask is fetched by pixel
// position rather than by uv, so it may be larger than the target but must be drawn at the same
// pixels. A cover of 0.25 keeps a quarter inside, or three quarters when inverse.
constexpr const char* kFragmentSource = R"(
precision highp float;
// Read at full precision: a processor-painted driver otherwise turns every texel into halves and back.
uniform highp sampler2D picture;
uniform highp sampler2D mask;
in vec2 uv;
in vec4 color;
in vec4 flash;
in vec2 shading;
out vec4 result;

// Leaning towards the larger version of a shrunken picture keeps its outlines sharp.
const float kSharpening = -0.5;
const vec3 kBrightness = vec3(0.299, 0.587, 0.114);

void main() {
#if LETTERING
  float depth = texture(picture, uv).r;
  vec2 texel = uv * vec2(textureSize(picture, 0));
  float softness = min(length(vec4(dFdx(texel), dFdy(texel))) * sqrt(0.5), SOFTEST_LETTER_EDGE);
  // A hollow starts a pixel late, so that no seam shows where the next coat fills it.
  vec2 within = clamp((depth - shading) / softness + vec2(0.5, -0.5), 0.0, 1.0);
  result = color * (within.x - within.y);
#elif PLAIN
  result = color;
#if RECOLOURED
  // The flash goes on after the tint, so that a wash over a tinted quad can always be folded into its flash.
  result.rgb = result.rgb * (1.0 - flash.a) + flash.rgb * result.a;
#endif
#else
#if SHARPENED
  vec4 texel = texture(picture, uv, kSharpening);
#else
  // A picture kept at one size has no smaller version to lean from, and a plain read of it lets a processor-painted
  // driver copy a rectangle of it a row at a time.
  vec4 texel = texture(picture, uv);
#endif
#if STRAIGHT
  texel.rgb *= texel.a;
#endif
#if RECOLOURED
  texel.rgb = mix(texel.rgb, vec3(dot(texel.rgb, kBrightness)), shading.x);
#endif
  result = texel * color;
#if RECOLOURED
  result.rgb = result.rgb * (1.0 - flash.a) + flash.rgb * result.a;
#endif
#endif

#if MASKED
  float cover = texelFetch(mask, ivec2(gl_FragCoord.xy), 0).a;
  result *= INVERSE == 1 ? 1.0 - cover : cover;
#endif
})";

void Attach(GLuint program, GLenum stage, const std::string& preamble, const char* source) {
  const GLuint shader = glCreateShader(stage);
  const char* parts[] = {preamble.c_str(), source};
  glShaderSource(shader, std::size(parts), parts, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // This only marks the shader for deletion: it lives on while it is attached to the program.
  glDeleteShader(shader);
}

// Compile errors surface here too, since a program with a shader that failed to compile cannot
// link.
void RequireLinked(GLuint program) {
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return;
  char reason[512] = {};
  glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
  // A constructor that throws never has its destructor run, so the program must be deleted here.
  glDeleteProgram(program);
  throw std::runtime_error(fmt::format("The graphics driver turned down the game's shader ({}).", reason));
}

}  // namespace

// `first` is a byte offset into the buffer bound to GL_ARRAY_BUFFER. Indices restart at 0 for each
// draw call, so this offset is what selects the call's quads.
void Shader::DescribeVertices(std::size_t first) {
  GLuint location = 0;
  const auto describe = [&](int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Types other than float are normalised, so a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(location++, count, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<void*>(first + offset));
  };
  // The order of these calls gives locations 0 to 4 and must match the layout in the vertex
  // source.
  describe(2, GL_FLOAT, offsetof(Vertex, position));
  describe(2, GL_FLOAT, offsetof(Vertex, uv));
  describe(4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  describe(4, GL_UNSIGNED_BYTE, offsetof(Vertex, flash));
  describe(2, GL_FLOAT, offsetof(Vertex, shading));
}

Shader::Shader(Surface surface, Masking masking, bool straight, bool levelled) : m_Program(glCreateProgram()) {
  // The version directive has to come before everything else in the shader, so it opens the
  // preamble.
  std::string preamble = "#version 300 es\n";
  // Each name is defined as 0 or 1 rather than left out, because the sources test values, and
  // INVERSE is also read in an ordinary expression.
  const auto define = [&](std::string_view name, bool on) { preamble += fmt::format("#define {} {:d}\n", name, on); };
  define("PLAIN", surface == Surface::Plain || surface == Surface::RecolouredPlain);
  define("RECOLOURED", surface == Surface::RecolouredPlain || surface == Surface::RecolouredPicture);
  define("LETTERING", surface == Surface::Lettering);
  define("STRAIGHT", straight);
  define("SHARPENED", levelled);
  define("MASKED", masking != Masking::None);
  define("INVERSE", masking == Masking::Outside);
  // The fixed decimal keeps this a float literal, as GLSL ES does not convert integers: 2 is
  // written as 2.0.
  preamble += fmt::format("#define SOFTEST_LETTER_EDGE {:.1f}\n", kSoftestLetterEdge);
  Attach(m_Program, GL_VERTEX_SHADER, preamble, kVertexSource);
  Attach(m_Program, GL_FRAGMENT_SHADER, preamble, kFragmentSource);
  glLinkProgram(m_Program);
  RequireLinked(m_Program);

  // glUniform1i acts on the program in use, so this must come before the units are set.
  glUseProgram(m_Program);
  glUniform1i(glGetUniformLocation(m_Program, "picture"), kPictureUnit);
  glUniform1i(glGetUniformLocation(m_Program, "mask"), kMaskUnit);
  m_Projection = glGetUniformLocation(m_Program, "projection");
  m_Stretch = glGetUniformLocation(m_Program, "stretch");
}

Shader::~Shader() { glDeleteProgram(m_Program); }

// Only the scales and the origin are passed on, so a projection must not turn or skew.
void Shader::Use(const Affine& projection, float stretch) const {
  glUseProgram(m_Program);
  glUniform4f(m_Projection, projection.x.x, projection.y.y, projection.origin.x, projection.origin.y);
  // The location is -1 in variants without lettering, which do not declare this uniform.
  if (m_Stretch >= 0) glUniform1f(m_Stretch, stretch);
}

}  // namespace driftshot
