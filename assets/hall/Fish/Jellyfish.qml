// 水母: its parts drawn in one frame, a swim that moves them, a hit and an idle.
import QtQuick
import Coral.Kit

Item {
    Node.batched: true
    id: fish
    Node.layer: Node.Fish
    Node.tag: "fish"
    Behaviour { type: "FishNormal"; property int view: 2 }
    Behaviour { type: "Trigger"; property size size: Qt.size(89, 123); property point centre: Qt.point(0, -20) }

    Item {
        id: rot
        objectName: "rotate"
        Sprite { id: threads; objectName: "threads"; source: "Art/Fish/Jellyfish/threads"; x: -49.0; y: -4.0; width: 103; height: 89; transformOrigin: Item.Top }
        Sprite { id: arms; objectName: "arms"; source: "Art/Fish/Jellyfish/arms"; x: -31.0; y: -10.0; width: 63; height: 107; transformOrigin: Item.Top }
        Sprite { id: body; objectName: "body"; source: "Art/Fish/Jellyfish/body"; x: -55.0; y: -57.0; width: 111; height: 76; transformOrigin: Item.Center }
    }

    Clips {
        initial: "Swim"
        Clip {
            name: "Swim"; length: 0.71; loop: true
            Track { target: threads; property: "scale"; keys: [1, 0.86, 1]; smooth: true }
            Track { target: arms; property: "rotation"; keys: [-6, 6, -6]; smooth: true }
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
