#include "room/screens/uv_move.h"

#include "engine/game_time.h"
#include "engine/widgets/image.h"

namespace coral {

void UVMove::Configure(const Value& fields) {
  if (fields.Has("xspeed")) xspeed = fields["xspeed"].AsFloat();
  if (fields.Has("yspeed")) yspeed = fields["yspeed"].AsFloat();
}

// The offset moves by the fixed step each frame, as the effect's artists tuned it.
void UVMove::Update() {
  v2_pos_ += Vec2(xspeed, yspeed) * game_time::kFixedStep;
  if (const Ref<ui::Image> image = GetNode().Get<ui::Image>()) image->SetTextureOffset(v2_pos_);
}

}  // namespace coral
