// 烈焰鱼: its parts drawn in one frame, a swim that moves them, a hit and an idle.
import QtQuick
import Coral.Kit

Item {
    Node.batched: true
    id: fish
    Node.layer: Node.Fish
    Node.tag: "fish"
    Behaviour { type: "FishNormal"; property int view: 0 }
    Behaviour { type: "Trigger"; property size size: Qt.size(178, 147); property point centre: Qt.point(-25, 9) }

    Item {
        id: rot
        objectName: "rotate"
        Sprite { id: tail; objectName: "tail"; source: "Art/Fish/FireFish/tail"; x: -136.0; y: -61.0; width: 98; height: 115; transformOrigin: Item.Right }
        Sprite { id: body; objectName: "body"; source: "Art/Fish/FireFish/body"; x: -61.0; y: -50.0; width: 147; height: 96; transformOrigin: Item.Center }
        Sprite { id: flames; objectName: "flames"; source: "Art/Fish/FireFish/flames"; x: -65.0; y: -101.0; width: 123; height: 184; transformOrigin: Item.Bottom }
    }

    Clips {
        initial: "Swim"
        Clip {
            name: "Swim"; length: 0.76; loop: true
            Track { target: tail; property: "rotation"; keys: [-13, 13, -13]; smooth: true }
            Track { target: flames; property: "scale"; keys: [0.92, 1.1, 0.92]; smooth: true }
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
