/*
 * Reads and writes the picture's settings as properties of its node, so the image itself keeps no
 * copy of them.
 */
#include "engine/widgets/image.h"

#include "engine/widgets/properties.h"

namespace coral::ui {

std::string Image::Picture() const { return Properties(*this).Text("source"); }

void Image::SetPicture(std::string_view resource_path) {
  Properties(*this).SetText("source", resource_path);
  // Cleared after the source is set: on a sprite layer a glyph wins over a source.
  Properties(*this).SetText("glyph", "");
}

Vec2 Image::NativeSize() const { return Properties(*this).Point("nativeSize"); }
void Image::SetNativeSize() { GetNode().SetSize(NativeSize()); }

float Image::FillAmount() const { return Properties(*this).Number("fillAmount"); }
void Image::SetFillAmount(float amount) { Properties(*this).SetNumber("fillAmount", amount); }

void Image::SetTextureOffset(Vec2 offset) { Properties(*this).SetPoint("textureOffset", offset); }

}  // namespace coral::ui
