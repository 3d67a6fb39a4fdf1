// 黄金海龟: its parts drawn in one frame, a swim that moves them, a hit and an idle.
import QtQuick
import Coral.Kit

Item {
    Node.batched: true
    id: fish
    Node.layer: Node.Fish
    Node.tag: "fish"
    Behaviour { type: "FishNormal"; property int view: 1 }
    Behaviour { type: "Trigger"; property size size: Qt.size(209, 207); property point centre: Qt.point(16, -0) }

    Item {
        id: rot
        objectName: "rotate"
        Sprite { id: leftflipper; objectName: "left_flipper"; source: "Art/Fish/GoldTurtle/left_flipper"; x: -32.0; y: -129.0; width: 104; height: 102; transformOrigin: Item.Center }
        Sprite { id: body; objectName: "body"; source: "Art/Fish/GoldTurtle/body"; x: -115.0; y: -72.0; width: 261; height: 145; transformOrigin: Item.Center }
        Sprite { id: rightflipper; objectName: "right_flipper"; source: "Art/Fish/GoldTurtle/right_flipper"; x: -32.0; y: 28.0; width: 104; height: 102; transformOrigin: Item.Center }
    }

    Clips {
        initial: "Swim"
        Clip {
            name: "Swim"; length: 0.92; loop: true
            Track { target: leftflipper; property: "rotation"; keys: [-16, 16, -16]; smooth: true }
            Track { target: rightflipper; property: "rotation"; keys: [-16, 16, -16]; smooth: true }
            Track { target: body; property: "scale"; keys: [1, 1.025, 1]; smooth: true }
        }
        Clip {
            name: "hit"; length: 0.3; next: "Swim"
            Track { target: body; property: "scale"; keys: [1, 1.14, 1]; times: [0, 0.35, 1] }
        }
        Clip {
            name: "idle"; length: 1.2; next: "Swim"
            Track { target: body; property: "scale"; keys: [1, 1.12, 0.94, 1]; smooth: true }
        }
    }
}
