// 黑洞鱼: its parts drawn in one frame, a swim that moves them, and a hit, an idle and a death.
import QtQuick
import Coral.Kit

Item {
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
            Track { target: rot; property: "rotation"; keys: [0, 0] }
            Track { target: rot; property: "scale"; keys: [1, 1] }
            Track { target: fish; property: "opacity"; keys: [1, 1] }
            Track { target: vortex; property: "rotation"; keys: [0, 360] }
        }
        Clip {
            name: "hit"; length: 0.3; next: "Swim"
            Track { target: body; property: "scale"; keys: [1, 1.14, 1]; times: [0, 0.35, 1] }
        }
        Clip {
            name: "idle"; length: 1.2; next: "Swim"
            Track { target: rot; property: "rotation"; keys: [0, -8, 8, 0]; smooth: true }
            Track { target: body; property: "scale"; keys: [1, 1.1, 0.95, 1]; smooth: true }
        }
        Clip {
            name: "die"; length: 1.2
            Track { target: rot; property: "rotation"; keys: [0, 25, -25, 25, -25, 0] }
            Track { target: rot; property: "scale"; keys: [1, 1.15, 1.05, 0.6]; times: [0, 0.2, 0.7, 1] }
            Track { target: fish; property: "opacity"; keys: [1, 1, 0]; times: [0, 0.7, 1] }
        }
    }
}
