/*
 * Works a window by running xdotool and import through Shell and reading what they print.
 * XWindow::Find yields the window's id, which the other methods put into their commands; printed
 * text that does not have the expected form is thrown as part of the error.
 */
#include "tests/support/x_window.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <stdexcept>
#include <thread>

#include "base/format.h"

namespace coral::test {

Vec2 LetterboxPixel(Vec2 screen_point, Vec2 logical, Vec2 window) {
  // The smaller ratio fits both sides, and the rest is split evenly into two bars. A 1280 by 720
  // screen in a 1280 by 800 window has scale 1 and origin (0, 40), so its bottom left point (0, 0)
  // lands at (0, 760).
  const float scale = std::min(window.x / logical.x, window.y / logical.y);
  const Vec2 origin = (window - logical * scale) / 2.0f;
  return origin + Vec2(screen_point.x, logical.y - screen_point.y) * scale;
}

Vec2 DisplayPointer() {
  const std::string where = Shell("xdotool getmouselocation --shell");
  std::smatch match;
  if (!std::regex_search(where, match, std::regex("X=(-?\\d+)\\s+Y=(-?\\d+)"))) {
    throw std::runtime_error("xdotool tells no place of the pointer: " + where);
  }
  return {std::stof(match[1]), std::stof(match[2])};
}

XWindow XWindow::Find(const std::string& query, std::chrono::milliseconds limit, const std::function<bool()>& shows) {
  constexpr auto kAgain = std::chrono::milliseconds(100);
  const auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    // The shell pipeline keeps the first id when several windows match; empty output means that
    // there is none yet.
    std::string id = Shell(Format("xdotool search {0} 2>/dev/null | head -1", query));
    if (!id.empty()) return XWindow(std::move(id));
    // Both reasons to give up come after a search, so that even a limit of zero asks once.
    if (shows && !shows()) throw std::runtime_error("the program ended before xdotool found its window: " + query);
    if (std::chrono::steady_clock::now() >= end) throw std::runtime_error("xdotool finds no window: " + query);
    std::this_thread::sleep_for(kAgain);
  }
}

Rect XWindow::Placement() const {
  const std::string shape = Shell(Format("xdotool getwindowgeometry --shell {0}", id_));
  std::smatch match;
  if (!std::regex_search(shape, match, std::regex("X=(-?\\d+)\\s+Y=(-?\\d+)\\s+WIDTH=(\\d+)\\s+HEIGHT=(\\d+)"))) {
    throw std::runtime_error("xdotool tells no place and size of the window: " + shape);
  }
  return {std::stof(match[1]), std::stof(match[2]), std::stof(match[3]), std::stof(match[4])};
}

void XWindow::Resize(int width, int height) const { Do(Format("windowsize --sync {0} {1} {2}", id_, width, height)); }

void XWindow::MoveTo(Vec2 pixel) const {
  // The coordinates count from the window's top left, as those of LetterboxPixel do, and are
  // rounded to whole pixels.
  Do(Format("mousemove --sync --window {0} {1} {2}", id_, static_cast<int>(std::lround(pixel.x)),
            static_cast<int>(std::lround(pixel.y))));
}

// No window id is added: a click acts where the pointer is, so MoveTo comes first.
void XWindow::Do(const std::string& actions) const { Shell("xdotool " + actions); }

void XWindow::Key(std::string_view key) const { Do(Format("key --window {0} {1}", id_, key)); }

void XWindow::Picture(const std::filesystem::path& file) const {
  Shell(Format("import -window {0} '{1}'", id_, file.string()));
}

}  // namespace coral::test
