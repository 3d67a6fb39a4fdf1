#include "engine/widgets/qt/sprite_draw_node.h"

#include <QMatrix4x4>

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFunctions>
#include <QSGGeometry>
#include <QSGTexture>
#include <algorithm>
#include <array>
#include <cstddef>

#include "base/log.h"
#include "engine/widgets/qt/faded_texture_material.h"

namespace coral::ui {
namespace {

// The shaders of the layer's quads, as the material's: the texture's premultiplied pixels faded by the quad's
// opacity and the layer's, with the quad's own depth.
constexpr const char* kVertexShader = R"(
attribute vec2 position;
attribute vec2 texture_point;
attribute float vertex_opacity;
attribute float depth;
uniform mat4 matrix;
uniform float opacity;
varying vec2 sampled;
varying float faded;
void main() {
  sampled = texture_point;
  faded = vertex_opacity * opacity;
  gl_Position = matrix * vec4(position, 0.0, 1.0);
  gl_Position.z = depth * gl_Position.w;
}
)";

constexpr const char* kFragmentShader = R"(
uniform sampler2D page;
varying vec2 sampled;
varying float faded;
void main() { gl_FragColor = texture2D(page, sampled) * faded; }
)";

// What each kind of context compiles the shaders above as.
struct Dialect {
  const char* vertex;
  const char* fragment;
};

Dialect DialectOf(const QOpenGLContext& context) {
  if (context.isOpenGLES()) return {"#version 100\n", "#version 100\nprecision highp float;\n"};
  if (context.format().profile() == QSurfaceFormat::CoreProfile) {
    return {
        "#version 150\n#define attribute in\n#define varying out\n",
        "#version 150\n#define varying in\n#define texture2D texture\nout vec4 colour;\n#define gl_FragColor colour\n"};
  }
  return {"#version 120\n", "#version 120\n"};
}

GLuint Compile(QOpenGLFunctions& gl, GLenum stage, const char* prefix, const char* source) {
  const GLuint shader = gl.glCreateShader(stage);
  std::array<const char*, 2> parts = {prefix, source};
  gl.glShaderSource(shader, 2, parts.data(), nullptr);
  gl.glCompileShader(shader);
  GLint compiled = 0;
  gl.glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled == 0) {
    std::array<char, 1024> text{};
    gl.glGetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), nullptr, text.data());
    log::Error("A sprite layer's shader did not compile: {0}", text.data());
    gl.glDeleteShader(shader);
    return 0;
  }
  return shader;
}

enum Attribute : GLuint { Position, TexturePoint, Opacity, Depth };

// OpenGL takes an offset into the bound buffer in a pointer's place.
const void* AtOffset(uintptr_t bytes) {
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  return reinterpret_cast<const void*>(bytes);
}

// The texture's sampling as it was, which Qt keeps track of for the texture and sets only where it differs.
struct Sampling {
  std::array<GLint, 4> values;
};
constexpr std::array<GLenum, 4> kSampling = {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER, GL_TEXTURE_WRAP_S,
                                             GL_TEXTURE_WRAP_T};
constexpr std::array<GLint, 4> kLinear = {GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE};

}  // namespace

SpriteDrawNode::~SpriteDrawNode() { releaseResources(); }

void SpriteDrawNode::SetRuns(std::vector<Run> runs, bool cores) {
  runs_ = std::move(runs);
  cores_ = cores;
  uploaded_ = false;
}

QSGRenderNode::StateFlags SpriteDrawNode::changedStates() const {
  return DepthState | StencilState | ScissorState | BlendState | ColorState;
}

// Qt 6.4's renderer keeps the node's matrix for it while it prepares the node, not while the node renders.
void SpriteDrawNode::prepare() { prepared_ = *matrix(); }

void SpriteDrawNode::releaseResources() {
  QOpenGLContext* context = QOpenGLContext::currentContext();
  if (context == nullptr) return;
  QOpenGLFunctions& gl = *context->functions();
  if (program_ != 0) gl.glDeleteProgram(program_);
  if (vertices_ != 0) gl.glDeleteBuffers(1, &vertices_);
  if (indices_ != 0) gl.glDeleteBuffers(1, &indices_);
  if (array_ != 0) context->extraFunctions()->glDeleteVertexArrays(1, &array_);
  program_ = vertices_ = indices_ = array_ = 0;
  uploaded_ = false;
}

bool SpriteDrawNode::MakeProgram() {
  if (program_ != 0 || failed_) return program_ != 0;
  QOpenGLContext& context = *QOpenGLContext::currentContext();
  QOpenGLFunctions& gl = *context.functions();
  const Dialect dialect = DialectOf(context);
  const GLuint vertex = Compile(gl, GL_VERTEX_SHADER, dialect.vertex, kVertexShader);
  const GLuint fragment = Compile(gl, GL_FRAGMENT_SHADER, dialect.fragment, kFragmentShader);
  failed_ = vertex == 0 || fragment == 0;
  if (!failed_) {
    program_ = gl.glCreateProgram();
    gl.glAttachShader(program_, vertex);
    gl.glAttachShader(program_, fragment);
    gl.glBindAttribLocation(program_, Position, "position");
    gl.glBindAttribLocation(program_, TexturePoint, "texture_point");
    gl.glBindAttribLocation(program_, Opacity, "vertex_opacity");
    gl.glBindAttribLocation(program_, Depth, "depth");
    gl.glLinkProgram(program_);
    GLint linked = 0;
    gl.glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (linked == 0) {
      log::Error("A sprite layer's shaders did not link");
      gl.glDeleteProgram(program_);
      program_ = 0;
      failed_ = true;
    }
  }
  if (vertex != 0) gl.glDeleteShader(vertex);
  if (fragment != 0) gl.glDeleteShader(fragment);
  if (failed_) return false;
  matrix_at_ = gl.glGetUniformLocation(program_, "matrix");
  opacity_at_ = gl.glGetUniformLocation(program_, "opacity");
  page_at_ = gl.glGetUniformLocation(program_, "page");
  gl.glGenBuffers(1, &vertices_);
  gl.glGenBuffers(1, &indices_);
  // A core profile draws from no vertices without an array object; Qt's renderer binds none for a node of its own.
  if (context.format().profile() == QSurfaceFormat::CoreProfile)
    context.extraFunctions()->glGenVertexArrays(1, &array_);
  return true;
}

void SpriteDrawNode::render(const RenderState* state) {
  if (runs_.empty() || !MakeProgram()) return;
  QOpenGLContext& context = *QOpenGLContext::currentContext();
  QOpenGLFunctions& gl = *context.functions();
  if (array_ != 0) context.extraFunctions()->glBindVertexArray(array_);
  gl.glUseProgram(program_);
  const QMatrix4x4 matrix = *state->projectionMatrix() * prepared_;
  gl.glUniformMatrix4fv(matrix_at_, 1, GL_FALSE, matrix.constData());
  gl.glUniform1f(opacity_at_, static_cast<float>(inheritedOpacity()));
  gl.glUniform1i(page_at_, 0);
  gl.glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  gl.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  if (!uploaded_) {
    // The pictures of every run, then their cores, in one buffer of vertices and one of indices.
    placed_.assign(runs_.size(), {});
    uintptr_t vertex_bytes = 0;
    uintptr_t index_bytes = 0;
    for (size_t pass = 0; pass < 2; ++pass) {
      for (size_t run = 0; run < runs_.size(); ++run) {
        const QSGGeometry& geometry = pass == 0 ? *runs_[run].pictures : *runs_[run].cores;
        (pass == 0 ? placed_[run].pictures_vertices : placed_[run].cores_vertices) = vertex_bytes;
        (pass == 0 ? placed_[run].pictures_indices : placed_[run].cores_indices) = index_bytes;
        vertex_bytes += static_cast<uintptr_t>(geometry.vertexCount()) * sizeof(FadedPoint);
        index_bytes += static_cast<uintptr_t>(geometry.indexCount()) * sizeof(quint16);
      }
    }
    gl.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertex_bytes), nullptr, GL_STREAM_DRAW);
    gl.glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(index_bytes), nullptr, GL_STREAM_DRAW);
    for (size_t run = 0; run < runs_.size(); ++run) {
      for (const bool cores : {false, true}) {
        const QSGGeometry& geometry = cores ? *runs_[run].cores : *runs_[run].pictures;
        const Placed& at = placed_[run];
        gl.glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(cores ? at.cores_vertices : at.pictures_vertices),
                           static_cast<GLsizeiptr>(geometry.vertexCount() * sizeof(FadedPoint)), geometry.vertexData());
        gl.glBufferSubData(GL_ELEMENT_ARRAY_BUFFER,
                           static_cast<GLintptr>(cores ? at.cores_indices : at.pictures_indices),
                           static_cast<GLsizeiptr>(geometry.indexCount() * sizeof(quint16)), geometry.indexData());
      }
    }
    uploaded_ = true;
  }
  for (const GLuint attribute : {Position, TexturePoint, Opacity, Depth}) gl.glEnableVertexAttribArray(attribute);
  const auto point_at = [&gl](uintptr_t bytes) {
    constexpr auto kStride = static_cast<GLsizei>(sizeof(FadedPoint));
    const auto field = [bytes](size_t offset) { return AtOffset(bytes + offset); };
    gl.glVertexAttribPointer(Position, 2, GL_FLOAT, GL_FALSE, kStride, field(offsetof(FadedPoint, x)));
    gl.glVertexAttribPointer(TexturePoint, 2, GL_FLOAT, GL_FALSE, kStride, field(offsetof(FadedPoint, u)));
    gl.glVertexAttribPointer(Opacity, 1, GL_FLOAT, GL_FALSE, kStride, field(offsetof(FadedPoint, opacity)));
    gl.glVertexAttribPointer(Depth, 1, GL_FLOAT, GL_FALSE, kStride, field(offsetof(FadedPoint, depth)));
  };
  // The clip that the renderer worked out for the node.
  if (state->scissorEnabled()) {
    const QRect clip = state->scissorRect();
    gl.glEnable(GL_SCISSOR_TEST);
    gl.glScissor(clip.x(), clip.y(), clip.width(), clip.height());
  } else {
    gl.glDisable(GL_SCISSOR_TEST);
  }
  if (state->stencilEnabled()) {
    gl.glEnable(GL_STENCIL_TEST);
    gl.glStencilFunc(GL_EQUAL, state->stencilValue(), 0xff);
    gl.glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  } else {
    gl.glDisable(GL_STENCIL_TEST);
  }
  gl.glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  gl.glActiveTexture(GL_TEXTURE0);
  std::vector<std::pair<GLuint, Sampling>> sampled;
  const auto bind = [&gl, &sampled](QSGTexture* texture) {
    const auto* native = texture->nativeInterface<QNativeInterface::QSGOpenGLTexture>();
    const GLuint name = native ? native->nativeTexture() : 0;
    gl.glBindTexture(GL_TEXTURE_2D, name);
    if (name == 0) return;
    if (std::find_if(sampled.begin(), sampled.end(), [name](const auto& s) { return s.first == name; }) ==
        sampled.end()) {
      Sampling was{};
      for (size_t k = 0; k < kSampling.size(); ++k) gl.glGetTexParameteriv(GL_TEXTURE_2D, kSampling[k], &was.values[k]);
      sampled.emplace_back(name, was);
      for (size_t k = 0; k < kSampling.size(); ++k) gl.glTexParameteri(GL_TEXTURE_2D, kSampling[k], kLinear[k]);
    }
  };
  // A core drawn without blending would not fade with the items above: the layer checks before it works the cores
  // out, and an opacity that changed above it since is caught here.
  if (cores_ && inheritedOpacity() >= 1) {
    // Each layer's depth is its own: the layers and Qt's items before it are drawn already and lie farther.
    gl.glDepthMask(GL_TRUE);
    gl.glClearDepthf(1);
    gl.glClear(GL_DEPTH_BUFFER_BIT);
    gl.glEnable(GL_DEPTH_TEST);
    gl.glDepthFunc(GL_LESS);
    gl.glDisable(GL_BLEND);
    for (size_t run = runs_.size(); run-- > 0;) {
      bind(runs_[run].texture);
      point_at(placed_[run].cores_vertices);
      gl.glDrawElements(GL_TRIANGLES, runs_[run].cores->indexCount(), GL_UNSIGNED_SHORT,
                        AtOffset(placed_[run].cores_indices));
    }
    // A picture is drawn where no core as near as it lies, which its own core has drawn already.
    gl.glDepthMask(GL_FALSE);
  } else {
    gl.glDisable(GL_DEPTH_TEST);
  }
  gl.glEnable(GL_BLEND);
  gl.glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (size_t run = 0; run < runs_.size(); ++run) {
    bind(runs_[run].texture);
    point_at(placed_[run].pictures_vertices);
    gl.glDrawElements(GL_TRIANGLES, runs_[run].pictures->indexCount(), GL_UNSIGNED_SHORT,
                      AtOffset(placed_[run].pictures_indices));
  }
  // What Qt's renderer keeps as it left it: the textures' sampling, and no depth test for what follows.
  for (const auto& [name, was] : sampled) {
    gl.glBindTexture(GL_TEXTURE_2D, name);
    for (size_t k = 0; k < kSampling.size(); ++k) gl.glTexParameteri(GL_TEXTURE_2D, kSampling[k], was.values[k]);
  }
  gl.glDisable(GL_DEPTH_TEST);
  gl.glDepthMask(GL_TRUE);
  for (const GLuint attribute : {Position, TexturePoint, Opacity, Depth}) gl.glDisableVertexAttribArray(attribute);
  if (array_ != 0) context.extraFunctions()->glBindVertexArray(0);
}

}  // namespace coral::ui
