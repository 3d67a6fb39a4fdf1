#include "framework/ui/vorn_helper.h"

#include <algorithm>
#include <cmath>

#include "content/tables/table_load_helper.h"
#include "engine/clip_player.h"
#include "engine/input.h"
#include "engine/screen.h"
#include "engine/trigger.h"
#include "engine/widgets/pictures.h"
#include "framework/core/sys_defines.h"
#include "platform/desktop.h"
#include "platform/digest.h"
#include "platform/qr_code.h"

namespace coral::vorn_helper {

Vec3 ConvertToVector3(float x, float y, float z) {
  constexpr float kDepth = 98;
  return (Vec3(x, y, z) - 0.5f) * Vec3(screen::Size() / kCanvasUnitsPerWorldUnit, kDepth);
}

Vec3 FishConvertToVector3(float x, float y, float z) { return Vec3(x, y, z) * kCanvasUnitsPerWorldUnit; }

float CalculateClockwiseAngle(float x1, float y1, float x2, float y2) {
  return glm::degrees(std::atan2(y1 - y2, x2 - x1));
}

float CalculateAnticlockwiseAngle(float x1, float y1, float x2, float y2) {
  return glm::degrees(std::atan2(y2 - y1, x2 - x1));
}

float CalculateDistance(Vec2 from, Vec2 to) { return glm::distance(from, to); }

float RectifyAngle(float angle) {
  // Twice, as adding a turn to a tiny negative angle rounds to a whole turn.
  const float rest = std::fmod(angle, 360.0f);
  return rest < 0 ? std::fmod(rest + 360, 360.0f) : rest;
}

float AngleToRadian(float angle) { return glm::radians(angle); }

Vec2 CalculateDestPointByAngle(Vec2 start, float length, float angle) {
  return start + length * Vec2(std::cos(AngleToRadian(angle)), std::sin(AngleToRadian(angle)));
}

bool CheckOutOfScreen(Vec2 screen_point) { return Sys().screen_rect.Contains(screen_point); }

Ref<Node> FindTheChild(const Node& parent, std::string_view name) { return parent.FindDeep(name); }

void AddChildToParent(Node& parent, Node& child) {
  child.SetParent(parent);
  child.SetLocalPosition(Vec3(0));
  child.SetLocalScale(1);
  child.SetLocalEuler(Vec3(0));
}

void ClearChildren(const Ref<Node>& parent) {
  if (!parent) return;
  for (const Ref<Node>& child : parent->Children()) child->Destroy();
}

bool IsPointerOverUIObject() {
  // A press of this frame is judged by what it landed on, which its own release may have closed by now.
  if (input::PointerWentDown()) return input::PressedLayer() == Layer::UI;
  const Ref<Node> hit = input::NodeAt(input::PointerPosition());
  return hit && hit->GetLayer() == Layer::UI;
}

void PlayBrenloAnim(Node& node, std::string_view clip, bool loop) {
  if (const auto player = node.Get<ClipPlayer>()) player->Play(clip, loop);
}

Ref<Node> PhysicsHit(Vec2 screen_point, int layer_mask) { return Raycast(screen::ToWorld(screen_point), layer_mask); }

Ref<Node> Raycast(Vec2 world_point, int layer_mask) {
  for (const Layer layer : {Layer::UI, Layer::Fish, Layer::Default}) {
    if ((layer_mask >> static_cast<int>(layer) & 1) == 0) continue;
    if (const auto trigger = Trigger::Pick(world_point, layer)) return trigger->GetNode();
  }
  return nullptr;
}

void CopyToClipboard(std::string_view text) { SetClipboardText(text); }

std::vector<uint8_t> GenerateQRCode(std::string_view text, int width, int height) {
  constexpr int kLargest = 4096;
  constexpr int kMarginModules = 1;
  constexpr size_t kChannels = 4;
  if (std::min(width, height) < 1 || std::max(width, height) > kLargest) {
    throw std::invalid_argument(Format("a QR code cannot be {0} by {1} pixels", width, height));
  }
  std::vector<uint8_t> pixels(kChannels * width * height, 0xFF);
  const QrCode code = QrCode::Encode(text).value_or(QrCode());

  // Modules are whole pixels, so that all are alike; what is left over widens the margin.
  const int module = std::max(std::min(width, height) / (code.size + 2 * kMarginModules), 1);
  const int left = std::max((width - code.size * module) / 2, 0);
  const int top = std::max((height - code.size * module) / 2, 0);
  for (int y = top; y < height; ++y) {
    for (int x = left; x < width; ++x) {
      if (code.IsDark((x - left) / module, (y - top) / module)) std::fill_n(&pixels[kChannels * (y * width + x)], 3, 0);
    }
  }
  return pixels;
}

std::string GetQRCode(std::string_view text, int width, int height) {
  std::string path = Format("QRCode/{0}_{1}x{2}", Md5Hex(text), width, height);
  ui::pictures::Add(path, width, height, GenerateQRCode(text, width, height));
  return path;
}

std::string LoadConfigByTableName(std::string_view name) { return TableLoadHelper::LoadConfigByTableName(name); }

}  // namespace coral::vorn_helper
