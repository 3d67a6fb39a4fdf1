/*
 * Scales stage points per axis: a 2400 x 1080 canvas gives (1.25, 1).
 */
#include "room/model/sea_stage.h"

namespace coral::sea {

Vec2 Stretch(Vec2 canvas) { return canvas / kStage; }

Vec3 OnCanvas(Vec3 stage_point, Vec2 canvas) { return stage_point * Vec3(Stretch(canvas), 1); }

}  // namespace coral::sea
