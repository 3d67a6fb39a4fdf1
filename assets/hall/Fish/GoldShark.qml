// 黄金鲨: its parts drawn in one frame, a swim that moves them, a hit and an idle.
import QtQuick
import Coral.Kit

Item {
    Node.batched: true
    id: fish
    Node.layer: Node.Fish
    Node.tag: "fish"
    Behaviour { type: "FishNormal"; property int view: 0 }
    Behaviour { type: "Trigger"; property size size: Qt.size(393, 217); property point centre: Qt.point(-10, 5) }

    Item {
        id: rot
        objectName: "rotate"
        Sprite { id: tail; objectName: "tail"; source: "Art/Fish/GoldShark/tail"; x: -256.0; y: -119.0; width: 101; height: 201; transformOrigin: Item.Right }
        Sprite { id: body; objectName: "body"; source: "Art/Fish/GoldShark/body"; x: -189.0; y: -140.0; width: 424; height: 220; transformOrigin: Item.Center }
        Sprite { id: fin; objectName: "fin"; source: "Art/Fish/GoldShark/fin"; x: -45.0; y: 34.0; width: 101; height: 97; transformOrigin: Item.Top }
    }

    Clips {
        initial: "Swim"
        Clip {
            name: "Swim"; length: 1.16; loop: true
            Track { target: tail; property: "rotation"; keys: [-13, 13, -13]; smooth: true }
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
