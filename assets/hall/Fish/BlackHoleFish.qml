// 黑洞鱼: its parts drawn in one frame, a swim that moves them, a hit and an idle.
import QtQuick
import Coral.Kit

Item {
    Node.batched: true
    id: fish
    Node.layer: Node.Fish
    Node.tag: "fish"
    Behaviour { type: "FishNormal"; property int view: 0 }
    Behaviour { type: "Trigger"; property size size: Qt.size(201, 154); property point centre: Qt.point(-15, 6) }

    Item {
        id: rot
        objectName: "rotate"
        Sprite { id: tail; objectName: "tail"; source: "Art/Fish/BlackHoleFish/tail"; x: -140.1; y: -60.0; width: 81; height: 121; transformOrigin: Item.Right }
        Sprite { id: vortex; objectName: "vortex"; source: "Art/Fish/BlackHoleFish/vortex"; x: -51.0; y: -51.0; width: 103; height: 103; transformOrigin: Item.Center }
        Sprite { id: body; objectName: "body"; source: "Art/Fish/BlackHoleFish/body"; x: -84.9; y: -102.0; width: 196; height: 192; transformOrigin: Item.Center }
    }

    Clips {
        initial: "Swim"
        Clip {
            name: "Swim"; length: 0.83; loop: true
            Track { target: tail; property: "rotation"; keys: [-13, 13, -13]; smooth: true }
            Track { target: body; property: "scale"; keys: [1, 1.025, 1]; smooth: true }
            Track { target: vortex; property: "rotation"; keys: [0, 360] }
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
