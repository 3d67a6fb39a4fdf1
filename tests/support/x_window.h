// A window on the X display, found and worked through the X server itself (xdotool) and pictured by ImageMagick's
// import, as the tests that run under Xvfb need it.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "base/geometry.h"
#include "tests/support/shell.h"

namespace coral::test {

// Where a point of a logical screen of size `logical` is drawn in a window of that many pixels, letterboxed: window
// pixels from the window's top left, while screen points start bottom left.
Vec2 LetterboxPixel(Vec2 screen_point, Vec2 logical, Vec2 window);

// Where the X server's pointer is on the display, in pixels; throws when it tells no place.
Vec2 DisplayPointer();

class XWindow {
 public:
  // The first window that `xdotool search <query>` names, asked again until `limit` has passed; throws when there is
  // none by then, or as soon as `shows` says that the program that was to show it is gone.
  static XWindow Find(const std::string& query, std::chrono::milliseconds limit,
                      const std::function<bool()>& shows = nullptr);

  const std::string& Id() const { return id_; }
  // Its place on the display and its size, in pixels, as the X server has them now; throws when it tells none.
  Rect Placement() const;
  void Resize(int width, int height) const;
  // Moves the X server's pointer to a pixel of the window, and waits until it is there.
  void MoveTo(Vec2 pixel) const;
  // Any further xdotool command, such as "click 1" or "mousedown 1".
  void Do(const std::string& actions) const;
  void Key(std::string_view key) const;
  void Picture(const std::filesystem::path& file) const;

 private:
  explicit XWindow(std::string id) : id_(std::move(id)) {}

  std::string id_;
};

}  // namespace coral::test
