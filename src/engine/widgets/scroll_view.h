// A window onto a larger content, which the player drags, flings and wheels along one axis.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "base/signal.h"
#include "engine/component.h"

namespace coral::ui {

// The node's own rectangle is the window. The content starts at its top left corner and is moved with Node::SetOffset,
// by this view or by anybody else: scrolling down makes the offset's y positive, scrolling right makes its x negative.
class ScrollView final : public Component {
 public:
  // The first child node.
  Node& Content() const { return GetNode().ChildAt(0); }

  // 1 at the top and 0 at the bottom, and beyond those while the content is pulled past an end.
  float VerticalPosition() const;
  // 0 at the left and 1 at the right.
  float HorizontalPosition() const;

  // The note the window shows while its content has no shown row, and "" when it shows none.
  std::string ShownNote() const;
  // Rows that are asked for are not known to be none until the answer comes: the note waits for this call, after
  // which it shows whenever no row is shown.
  void RowsAnswered();

  // Moves just far enough to show this node of the content.
  void ScrollIntoView(const Node& node);
  void StopMovement() { velocity_ = 0; }

  // For a node of the content that listens to drags itself and passes them on.
  void BeginDrag(const PointerEvent& event);
  void Drag(const PointerEvent& event);
  void EndDrag(const PointerEvent& event);

  // With the horizontal and the vertical position, in each frame in which the content has moved.
  Signal<Vec2> moved;

 private:
  struct Grip {
    int pointer_id;
    float pointer;
    float distance;
  };

  void Configure(const Value& fields) override;
  void LateUpdate() override;
  void OnDisable() override;
  void Coast(float seconds);
  void ShowIndicator();
  void ShowNote();

  // Distances run along the axis, from the content's start towards its end.
  float Along(Vec2 vector) const { return horizontal_ ? -vector.x : vector.y; }
  float Extent(const Node& node) const { return horizontal_ ? node.Size().x : node.Size().y; }
  float PointerAlong(Vec2 screen_point) const;
  // The distance last set, unless the content was moved since by somebody else.
  float Distance() const;
  void SetDistance(float distance);
  void JumpTo(float distance);
  float Range() const;
  float Overshoot(float distance) const;
  float Progress() const;

  bool horizontal_ = false;
  std::optional<Grip> grip_;
  float velocity_ = 0;
  float last_distance_ = 0;
  // The distance last set, and the one that the content was moved to for it: on the window's whole pixels, so that
  // its rows' pictures stand on them as they scroll.
  float distance_ = 0;
  float shown_distance_ = 0;
  bool empty_ = false;
  bool answered_ = false;
  // What the indicator was last told, the part of the content that the window shows and how far along it is: each is
  // written by its name, which is looked up each time, and a list at rest tells it the same in every frame.
  std::optional<std::pair<float, float>> indicated_;
};

}  // namespace coral::ui
