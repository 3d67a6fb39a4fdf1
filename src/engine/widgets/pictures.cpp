/*
 * Checks raw pixels and stores them in the picture library under a path.
 */
#include "engine/widgets/pictures.h"

#include <stdexcept>

#include "engine/widgets/qt/picture_library.h"

namespace coral::ui::pictures {

void Add(std::string_view path, int width, int height, std::span<const uint8_t> rgba) {
  constexpr size_t kBytesPerPixel = 4;
  // The size_t factor comes first, so the product isn't computed in int. A 2 by 3 picture needs 24
  // bytes.
  if (width <= 0 || height <= 0 || rgba.size() != kBytesPerPixel * width * height) {
    throw std::invalid_argument("the pixels do not match the picture's size");
  }
  const QImage borrowed(rgba.data(), width, height, QImage::Format_RGBA8888);
  // The QImage above only refers to the caller's pixels; copy() gives the library its own.
  PictureLibrary::Get().Add(path, Artwork::FromPixels(borrowed.copy(), Qt::FastTransformation));
}

}  // namespace coral::ui::pictures
