// Pictures made while the game runs, such as QR codes and downloads. Images show them by the path they are given here.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace coral::ui::pictures {

// Four bytes a pixel (red, green, blue, alpha), the top row first; throws when the sizes disagree. The pixels stay
// square when it is enlarged. Adding to a path again replaces its picture for the images that are given the path later.
void Add(std::string_view path, int width, int height, std::span<const uint8_t> rgba);

}  // namespace coral::ui::pictures
