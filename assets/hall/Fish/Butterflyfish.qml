// 蝴蝶鱼: its parts drawn in one frame, a swim that moves them, a hit and an idle.
import QtQuick
import Coral.Kit

Item {
    Node.batched: true
    id: fish
    Node.layer: Node.Fish
    Node.tag: "fish"
    Behaviour { type: "FishNormal"; property int view: 0 }
    Behaviour { type: "Trigger"; property size size: Qt.size(74, 56); property point centre: Qt.point(-1, 1) }

    Item {
        id: rot
        objectName: "rotate"
        Sprite { id: tail; objectName: "tail"; source: "Art/Fish/Butterflyfish/tail"; x: -47.0; y: -15.0; width: 27; height: 30; transformOrigin: Item.Right }
        Sprite { id: body; objectName: "body"; source: "Art/Fish/Butterflyfish/body"; x: -35.0; y: -36.0; width: 81; height: 70; transformOrigin: Item.Center }
    }

    Clips {
        initial: "Swim"
        Clip {
            name: "Swim"; length: 0.67; loop: true
            Track { target: tail; property: "rotation"; keys: [-13, 13, -13]; smooth: true }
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
