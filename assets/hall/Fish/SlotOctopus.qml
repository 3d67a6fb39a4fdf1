// 拉霸章鱼: its parts drawn in one frame, a swim that moves them, a hit and an idle.
import QtQuick
import Coral.Kit

Item {
    Node.batched: true
    id: fish
    Node.layer: Node.Fish
    Node.tag: "fish"
    Behaviour { type: "FishNormal"; property int view: 2 }
    Behaviour { type: "Trigger"; property size size: Qt.size(202, 195); property point centre: Qt.point(0, 6) }

    Item {
        id: rot
        objectName: "rotate"
        Sprite { id: leftarms; objectName: "left_arms"; source: "Art/Fish/SlotOctopus/left_arms"; x: -125.9; y: -43.0; width: 120; height: 120; transformOrigin: Item.Top }
        Sprite { id: lowarms; objectName: "low_arms"; source: "Art/Fish/SlotOctopus/low_arms"; x: -85.0; y: 6.0; width: 171; height: 110; transformOrigin: Item.Top }
        Sprite { id: body; objectName: "body"; source: "Art/Fish/SlotOctopus/body"; x: -66.0; y: -127.9; width: 154; height: 177; transformOrigin: Item.Center }
        Sprite { id: rightarms; objectName: "right_arms"; source: "Art/Fish/SlotOctopus/right_arms"; x: 6.0; y: -43.0; width: 120; height: 120; transformOrigin: Item.Top }
    }

    Clips {
        initial: "Swim"
        Clip {
            name: "Swim"; length: 0.79; loop: true
            Track { target: leftarms; property: "rotation"; keys: [-6, 6, -6]; smooth: true }
            Track { target: lowarms; property: "rotation"; keys: [-6, 6, -6]; smooth: true }
            Track { target: rightarms; property: "rotation"; keys: [-6, 6, -6]; smooth: true }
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
