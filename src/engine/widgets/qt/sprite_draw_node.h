// Draws a sprite layer's runs of quads with OpenGL's own calls, where the scene graph draws through OpenGL, so that
// the depth test that hides what lies under the pictures' opaque cores is the layer's alone: Qt's renderer keeps the
// rest of the window off the depth buffer. The layer's depth is cleared first; then the cores, each a rectangle
// drawn without blending, go nearest first with depth writes, and every picture back to front after them, blended
// and tested against them, so that the order to the eye stays the items' order.
#pragma once

#include <QMatrix4x4>

#include <QSGRenderNode>
#include <QSGTexture>
#include <cstdint>
#include <vector>

class QSGGeometry;

namespace coral::ui {

class SpriteDrawNode final : public QSGRenderNode {
 public:
  // One run of quads on one texture page: its pictures' triangles over their outlines and its cores' rectangles, in
  // the layout of `FadedPoint`, each quad carrying its depth. The cores of a run lie nearest first.
  struct Run {
    QSGTexture* texture;
    const QSGGeometry* pictures;
    const QSGGeometry* cores;
  };

  ~SpriteDrawNode() override;

  // What the next frames draw; `cores` whether any core is drawn. The geometries stay the layer's, written between
  // frames: the layer passes its runs again after each write, and the next frame uploads them afresh.
  void SetRuns(std::vector<Run> runs, bool cores);

  StateFlags changedStates() const override;
  void prepare() override;
  void render(const RenderState* state) override;
  void releaseResources() override;

 private:
  bool MakeProgram();

  QMatrix4x4 prepared_;
  std::vector<Run> runs_;
  bool cores_ = false;
  bool uploaded_ = false;
  // Where each run's vertices and indices start in the buffers, its pictures' and its cores', in bytes.
  struct Placed {
    uintptr_t pictures_vertices;
    uintptr_t pictures_indices;
    uintptr_t cores_vertices;
    uintptr_t cores_indices;
  };
  std::vector<Placed> placed_;
  uint32_t program_ = 0;
  int matrix_at_ = -1;
  int opacity_at_ = -1;
  int page_at_ = -1;
  uint32_t vertices_ = 0;
  uint32_t indices_ = 0;
  uint32_t array_ = 0;
  bool failed_ = false;
};

}  // namespace coral::ui
