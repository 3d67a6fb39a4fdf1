#include "engine/widgets/qt/opaque_band_material.h"

#include <QSGMaterialShader>
#include <cstring>

namespace coral::ui {
namespace {

// The uniform buffer as the shaders declare it: the matrix, then the opacity of the nodes above.
constexpr size_t kBandMatrixBytes = 64;

class OpaqueBandShader final : public QSGMaterialShader {
 public:
  OpaqueBandShader() {
    setShaderFileName(VertexStage, QStringLiteral(":/coral/shaders/opaque_band.vert.qsb"));
    setShaderFileName(FragmentStage, QStringLiteral(":/coral/shaders/opaque_band.frag.qsb"));
    setFlag(UpdatesGraphicsPipelineState);
  }

  bool updateUniformData(RenderState& state, QSGMaterial* /*now*/, QSGMaterial* /*before*/) override {
    QByteArray& data = *state.uniformData();
    bool changed = false;
    if (state.isMatrixDirty()) {
      const QMatrix4x4 matrix = state.combinedMatrix();
      std::memcpy(data.data(), matrix.constData(), kBandMatrixBytes);
      changed = true;
    }
    if (state.isOpacityDirty()) {
      const float opacity = state.opacity();
      std::memcpy(data.data() + kBandMatrixBytes, &opacity, sizeof(opacity));
      changed = true;
    }
    return changed;
  }

  // Faded, the bands show what lies under them, and are blended as Qt blends them.
  bool updateGraphicsPipelineState(RenderState& state, GraphicsPipelineState* pipeline, QSGMaterial* /*now*/,
                                   QSGMaterial* /*before*/) override {
    const bool blend = state.opacity() < 1;
    if (pipeline->blendEnable == blend) return false;
    pipeline->blendEnable = blend;
    return true;
  }
};

}  // namespace

QSGMaterialType* OpaqueBandMaterial::type() const {
  // Qt tells materials apart by the address of their type, which stays for the process.
  // NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
  static QSGMaterialType type;
  return &type;
}

QSGMaterialShader* OpaqueBandMaterial::createShader(QSGRendererInterface::RenderMode /*mode*/) const {
  return new OpaqueBandShader;
}

int OpaqueBandMaterial::compare(const QSGMaterial* /*other*/) const { return 0; }

}  // namespace coral::ui
