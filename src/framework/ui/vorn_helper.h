// Small helpers for all of the client. Scripts know them by these names.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "base/value.h"
#include "engine/node.h"

namespace coral::vorn_helper {

// Texts and numbers.

// "12.35万" and "1.5亿", with at most `decimals`; a sprite font has W and Y for the units.
std::string NumberFormat(int64_t number, int decimals = 2, bool sprite_font = false);
// The same, from "1千" on.
std::string NumberFormatByThousand(int64_t number, int decimals = 2);
// "1,234,567".
std::string NumberFormatCurrency(int64_t number);
// Cut, not rounded, after that many decimals; 0 keeps them all.
std::string GetPreciseDecimal(float number, int decimals);
// The display width, in which all that is not ASCII counts twice.
int GetStringlength(std::string_view text);
// A name that is wider than `width` is cut to it, and ends in "..".
std::string GetNickNameFormat(std::string_view name, int width);
// Every byte as "%xx".
std::string GetUrlEncode(std::string_view text);
// Of keys and values in turn. Null, and logged, for an odd number of them; a repeated key throws.
Value CreateHashtable(const ValueList& arguments);

// The scrambler. Passwords take the key that is shared with the servers, the login token that of the handshake.
int32_t CA3Key();
std::string CA3Encode(std::string_view text, int32_t key = CA3Key());
std::string CA3Decode(std::string_view scrambled, int32_t key = CA3Key());

// Geometry, in degrees.

// From fractions of the canvas to world units; z runs from -49 to 49.
Vec3 ConvertToVector3(float x, float y, float z);
// From world units to canvas units.
Vec3 FishConvertToVector3(float x, float y, float z);
float CalculateClockwiseAngle(float x1, float y1, float x2, float y2);
float CalculateAnticlockwiseAngle(float x1, float y1, float x2, float y2);
float CalculateDistance(Vec2 from, Vec2 to);
// Into [0, 360).
float RectifyAngle(float angle);
float AngleToRadian(float angle);
Vec2 CalculateDestPointByAngle(Vec2 start, float length, float angle);
// True, despite the name, when the screen point is on the screen.
bool CheckOutOfScreen(Vec2 screen_point);

// Nodes.

Ref<Node> FindTheChild(const Node& parent, std::string_view name);
// Adds the component when the child lacks it. Empty when there is no such child.
template <class T>
Ref<T> GetTheChildComponent(const Node& parent, std::string_view name) {
  const Ref<Node> child = FindTheChild(parent, name);
  return child ? &child->GetOrAdd<T>() : nullptr;
}
// At the parent's pivot, unturned and at scale 1.
void AddChildToParent(Node& parent, Node& child);
void ClearChildren(const Ref<Node>& parent);
bool IsPointerOverUIObject();
// Restarts that clip, if the node has a clip player.
void PlayBrenloAnim(Node& node, std::string_view clip, bool loop);
// The node with a trigger on one of the mask's layers at a screen point, or at a world point. The camera is
// orthographic, so a ray from it is a point.
Ref<Node> PhysicsHit(Vec2 screen_point, int layer_mask);
Ref<Node> Raycast(Vec2 world_point, int layer_mask);

// The rest.

void CopyToClipboard(std::string_view text);
// Four bytes a pixel (red, green, blue, alpha), the top row first. All white for a text that has no code.
std::vector<uint8_t> GenerateQRCode(std::string_view text, int width, int height);
// The same as a picture, whose path it answers: give that to an image.
std::string GetQRCode(std::string_view text, int width, int height);
// The JSON text of a configuration table.
std::string LoadConfigByTableName(std::string_view name);

}  // namespace coral::vorn_helper

namespace coral::encrypt_util {

// 32 upper-case hex digits. Nothing for the empty text, and for a file that cannot be read.
std::optional<std::string> Md5(std::string_view text);
std::optional<std::string> GetFileMD5(const std::filesystem::path& file);

}  // namespace coral::encrypt_util

namespace coral::string_util {

std::string Concat(const auto&... texts) {
  std::string joined;
  (joined.append(texts), ...);
  return joined;
}

}  // namespace coral::string_util
