// 蓝鲸: its parts drawn in one frame, a swim that moves them, a hit and an idle.
import QtQuick
import Coral.Kit

Item {
    Node.batched: true
    id: fish
    Node.layer: Node.Fish
    Node.tag: "fish"
    Behaviour { type: "FishNormal"; property int view: 0 }
    Behaviour { type: "Trigger"; property size size: Qt.size(498, 298); property point centre: Qt.point(-25, 21) }

    Item {
        id: rot
        objectName: "rotate"
        Sprite { id: tail; objectName: "tail"; source: "Art/Fish/Whale/tail"; x: -336.0; y: -124.0; width: 128; height: 144; transformOrigin: Item.Right }
        Sprite { id: spout; objectName: "spout"; source: "Art/Fish/Whale/spout"; x: 48.0; y: -206.9; width: 163; height: 101; transformOrigin: Item.Bottom }
        Sprite { id: body; objectName: "body"; source: "Art/Fish/Whale/body"; x: -247.0; y: -124.0; width: 533; height: 248; transformOrigin: Item.Center }
        Sprite { id: fin; objectName: "fin"; source: "Art/Fish/Whale/fin"; x: -65.0; y: 53.0; width: 136; height: 112; transformOrigin: Item.Top }
    }

    Clips {
        initial: "Swim"
        Clip {
            name: "Swim"; length: 1.31; loop: true
            Track { target: tail; property: "rotation"; keys: [-13, 13, -13]; smooth: true }
            Track { target: spout; property: "scale"; keys: [0.92, 1.1, 0.92]; smooth: true }
            Track { target: fin; property: "rotation"; keys: [-9, 11, -9]; smooth: true }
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
