// What both of the own seat's turntables play once the disc has stopped on its multiple: the result box drops in, the
// degree column scrolls to the server's degree, the multiple steps aside, and "x<degree>=" slides in and counts up to
// the product.
#pragma once

#include <cstdint>

#include "engine/tween.h"

namespace coral {

class DynamicInfinityList;
class Node;
class Panel;

struct TurntableReveal {
  Node& box;
  // How far the box drops, down being negative.
  float drop;
  Node& multiple;
  // The label that reads "x<degree>=<product>".
  Node& degree;
  DynamicInfinityList& column;
  // The column's top row once the server's degree stands in its marked row.
  int32_t top_row;
  int32_t multiple_value;
  // In ten-thousandths.
  int32_t degree_value;
  // The seconds of each step, in the order they play.
  struct Times {
    float decline;
    float turn;
    float multiple_move;
    float degree_move;
    float value_change;
  } times;

  // Puts the degree label at its start at once; the rest plays in the sequence.
  void AppendTo(Tween& sequence, Panel& owner) const;
};

}  // namespace coral
