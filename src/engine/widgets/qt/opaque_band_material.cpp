#include "engine/widgets/qt/opaque_band_material.h"

#include <QSGMaterialShader>

#include "engine/widgets/qt/shader_uniforms.h"

namespace coral::ui {
namespace {

class OpaqueBandShader final : public QSGMaterialShader {
 public:
  OpaqueBandShader() {
    setShaderFileName(VertexStage, QStringLiteral(":/coral/shaders/opaque_band.vert.qsb"));
    setShaderFileName(FragmentStage, QStringLiteral(":/coral/shaders/opaque_band.frag.qsb"));
    setFlag(UpdatesGraphicsPipelineState);
  }

  bool updateUniformData(RenderState& state, QSGMaterial* /*now*/, QSGMaterial* /*before*/) override {
    return WriteMatrixAndOpacity(state);
  }

  // Faded, the bands show what lies under them, and are blended as Qt blends them.
  bool updateGraphicsPipelineState(RenderState& state, GraphicsPipelineState* pipeline, QSGMaterial* /*now*/,
                                   QSGMaterial* /*before*/) override {
    return BlendUnlessOpaque(state, *pipeline, true);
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
