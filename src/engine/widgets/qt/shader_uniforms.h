// The uniform buffer that the engine's own shaders for Qt's renderer begin with: the matrix, then the opacity of the
// nodes above what is drawn.
#pragma once

#include <QSGMaterialShader>

namespace coral::ui {

// Writes into `state`'s uniform buffer what changed of the two since the shader last drew; whether anything did.
bool WriteMatrixAndOpacity(QSGMaterialShader::RenderState& state);

}  // namespace coral::ui
