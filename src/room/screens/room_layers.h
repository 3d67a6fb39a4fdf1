// The room's layers, from the sea up, in one table that every element over the fishing scene takes its place from.
// The sea and the fish are the scene's, below the room screen; the dialogs are screens of their own, whose sorting
// orders put them over the room screen's. Between them, within the room screen, each layer is a depth of the
// screen's children: a depth and not a sorting order, as an order would reach down to every node of the layer and
// draw it apart from the pictures of its own template.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/node.h"

namespace coral {

enum class RoomLayer : int8_t {
  // Nets, coins, drops, death flashes, big wins and warhead bombs.
  Effects,
  // What a catch pays and what the fish say.
  Amounts,
  // The seats' panels and the heads-up buttons: the screen's own controls, at the screen's own depth.
  Controls,
  // Arrival tips, banners, count-downs and prompts.
  Notices,
  // The wheels, the slot, the world boss's bar and its rewards, relief, the unlock, the bonus pool, the multiple-hit
  // rates and the warheads' menu.
  Panels,
};

struct RoomLayerNode {
  // A direct child of the room screen.
  std::string_view name;
  RoomLayer layer;
};

// The room screen's layer nodes, and the panels among its controls; those of one layer are drawn in this order. What
// lands in a layer later (the world boss's bar, the relief panel) goes below the layer's nodes.
inline constexpr std::array kRoomLayerNodes = {
    RoomLayerNode{"down", RoomLayer::Effects},
    RoomLayerNode{"up", RoomLayer::Effects},
    RoomLayerNode{"amounts", RoomLayer::Amounts},
    RoomLayerNode{"fishTalk", RoomLayer::Amounts},
    RoomLayerNode{"effect", RoomLayer::Notices},
    // The panels that open from their buttons: the unlock, the bonus pool, the multiple-hit rates and the warheads'
    // menu.
    RoomLayerNode{"btnUnlock", RoomLayer::Panels},
    RoomLayerNode{"btnFreeDraw", RoomLayer::Panels},
    RoomLayerNode{"rateParts", RoomLayer::Panels},
    RoomLayerNode{"btnBomb", RoomLayer::Panels},
    RoomLayerNode{"top", RoomLayer::Panels},
};

// Its depth among the screen's children, in the local z that sorts them: the controls stand at 0, the layers below
// them behind it and those above in front of it.
float DepthOf(RoomLayer layer);
// The layer of a node in the room screen: that of the screen's child it lies in, the nearest for a depth between.
RoomLayer LayerOf(const Node& screen, const Node& node);

// Gives the screen's layer nodes their depths, so that whatever lands in one later is drawn in its layer.
void StackRoomLayers(Node& screen);
// Draws a direct child of the room screen in that layer, below the layer's nodes.
void PutInLayer(Node& screen, Node& child, RoomLayer layer);
// Moves a node of the fishing scene, or of a deeper place in the screen, into the room screen around `within` and
// draws it in that layer, where it stands on the screen.
void LiftIntoLayer(Node& within, Node& node, RoomLayer layer);

}  // namespace coral
