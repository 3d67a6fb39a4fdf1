// 小丑鱼: its parts drawn in one frame, a swim that moves them, a hit and an idle.
import QtQuick
import Coral.Kit

Item {
    Node.batched: true
    id: fish
    Node.layer: Node.Fish
    Node.tag: "fish"
    Behaviour { type: "FishNormal"; property int view: 0 }
    Behaviour { type: "Trigger"; property size size: Qt.size(90, 59); property point centre: Qt.point(-3, 1) }

    Item {
        id: rot
        objectName: "rotate"
        Sprite { id: tail; objectName: "tail"; source: "Art/Fish/Clownfish/tail"; x: -59.0; y: -20.0; width: 35; height: 41; transformOrigin: Item.Right }
        Sprite { id: body; objectName: "body"; source: "Art/Fish/Clownfish/body"; x: -36.0; y: -38.0; width: 89; height: 74; transformOrigin: Item.Center }
        Sprite { id: fin; objectName: "fin"; source: "Art/Fish/Clownfish/fin"; x: -5.0; y: -2.0; width: 23; height: 21; transformOrigin: Item.Top }
    }

    Clips {
        initial: "Swim"
        Clip {
            name: "Swim"; length: 0.68; loop: true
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
