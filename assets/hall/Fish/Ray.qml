// 魔鬼鱼: its parts drawn in one frame, a swim that moves them, a hit and an idle.
import QtQuick
import Coral.Kit

Item {
    Node.batched: true
    id: fish
    Node.layer: Node.Fish
    Node.tag: "fish"
    Behaviour { type: "FishNormal"; property int view: 1 }
    Behaviour { type: "Trigger"; property size size: Qt.size(229, 210); property point centre: Qt.point(-34, -0) }

    Item {
        id: rot
        objectName: "rotate"
        Sprite { id: tail; objectName: "tail"; source: "Art/Fish/Ray/tail"; x: -177.0; y: -11.0; width: 138; height: 24; transformOrigin: Item.Right }
        Sprite { id: wings; objectName: "wings"; source: "Art/Fish/Ray/wings"; x: -59.0; y: -130.9; width: 126; height: 262; transformOrigin: Item.Center }
        Sprite { id: body; objectName: "body"; source: "Art/Fish/Ray/body"; x: -83.0; y: -37.0; width: 192; height: 74; transformOrigin: Item.Center }
    }

    Clips {
        initial: "Swim"
        Clip {
            name: "Swim"; length: 0.82; loop: true
            Track { target: tail; property: "rotation"; keys: [-13, 13, -13]; smooth: true }
            Track { target: wings; property: "scale"; keys: [1, 0.82, 1]; smooth: true }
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
