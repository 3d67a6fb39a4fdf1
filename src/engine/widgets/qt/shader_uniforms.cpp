/*
 * Copies into the uniform bytes only what the render state marks dirty, and sets blending only
 * where the pipeline's differs.
 */
#include "engine/widgets/qt/shader_uniforms.h"

#include <cstring>

namespace coral::ui {
namespace {

// Sixteen four-byte floats, column by column as QMatrix4x4 holds them, so the opacity starts at
// byte 64.
constexpr size_t kMatrixBytes = 64;

}  // namespace

bool WriteMatrixAndOpacity(QSGMaterialShader::RenderState& state) {
  QByteArray& data = *state.uniformData();
  bool changed = false;
  if (state.isMatrixDirty()) {
    const QMatrix4x4 matrix = state.combinedMatrix();
    std::memcpy(data.data(), matrix.constData(), kMatrixBytes);
    changed = true;
  }
  if (state.isOpacityDirty()) {
    const float opacity = state.opacity();
    std::memcpy(data.data() + kMatrixBytes, &opacity, sizeof(opacity));
    changed = true;
  }
  return changed;
}

bool BlendUnlessOpaque(QSGMaterialShader::RenderState& state, QSGMaterialShader::GraphicsPipelineState& pipeline,
                       bool opaque) {
  // With `opaque` true, an opacity of 0.5 still blends, while 1 does not.
  const bool blend = !opaque || state.opacity() < 1;
  if (pipeline.blendEnable == blend) return false;
  pipeline.blendEnable = blend;
  return true;
}

}  // namespace coral::ui
