// The uniform buffer that the engine's own shaders for Qt's renderer begin with: the matrix, then the opacity of the
// nodes above what is drawn; and the blending of what they draw.
#pragma once

#include <QSGMaterialShader>

namespace coral::ui {

// Writes into `state`'s uniform buffer what changed of the two since the shader last drew; whether anything did.
bool WriteMatrixAndOpacity(QSGMaterialShader::RenderState& state);

// Blends what a shader draws only where it may show what lies under it: it is not `opaque`, or the nodes above fade
// it. Qt's renderer, kept off the depth buffer, blends every node otherwise. Whether the pipeline changed.
bool BlendUnlessOpaque(QSGMaterialShader::RenderState& state, QSGMaterialShader::GraphicsPipelineState& pipeline,
                       bool opaque);

}  // namespace coral::ui
