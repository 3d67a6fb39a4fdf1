// 转盘海龟: its parts drawn in one frame, a swim that moves them, a hit and an idle.
import QtQuick
import Coral.Kit

Item {
    Node.batched: true
    id: fish
    Node.layer: Node.Fish
    Node.tag: "fish"
    Behaviour { type: "FishNormal"; property int view: 1 }
    Behaviour { type: "Trigger"; property size size: Qt.size(225, 222); property point centre: Qt.point(17, -0) }

    Item {
        id: rot
        objectName: "rotate"
        Sprite { id: leftflipper; objectName: "left_flipper"; source: "Art/Fish/WheelTurtle/left_flipper"; x: -34.0; y: -139.0; width: 112; height: 109; transformOrigin: Item.Center }
        Sprite { id: body; objectName: "body"; source: "Art/Fish/WheelTurtle/body"; x: -123.9; y: -78.0; width: 281; height: 156; transformOrigin: Item.Center }
        Sprite { id: rightflipper; objectName: "right_flipper"; source: "Art/Fish/WheelTurtle/right_flipper"; x: -34.0; y: 30.1; width: 112; height: 109; transformOrigin: Item.Center }
        Sprite { id: wheel; objectName: "wheel"; source: "Art/Fish/WheelTurtle/wheel"; x: -90.1; y: -90.1; width: 181; height: 181; transformOrigin: Item.Center }
    }

    Clips {
        initial: "Swim"
        Clip {
            name: "Swim"; length: 0.95; loop: true
            Track { target: leftflipper; property: "rotation"; keys: [-16, 16, -16]; smooth: true }
            Track { target: rightflipper; property: "rotation"; keys: [-16, 16, -16]; smooth: true }
            Track { target: body; property: "scale"; keys: [1, 1.025, 1]; smooth: true }
            Track { target: wheel; property: "rotation"; keys: [0, 360] }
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
