// 章鱼: its parts drawn in one frame, a swim that moves them, a hit and an idle.
import QtQuick
import Coral.Kit

Item {
    Node.batched: true
    id: fish
    Node.layer: Node.Fish
    Node.tag: "fish"
    Behaviour { type: "FishNormal"; property int view: 2 }
    Behaviour { type: "Trigger"; property size size: Qt.size(153, 128); property point centre: Qt.point(1, -9) }

    Item {
        id: rot
        objectName: "rotate"
        Sprite { id: leftarms; objectName: "left_arms"; source: "Art/Fish/Octopus/left_arms"; x: -95.0; y: -33.0; width: 92; height: 92; transformOrigin: Item.Top }
        Sprite { id: lowarms; objectName: "low_arms"; source: "Art/Fish/Octopus/low_arms"; x: -65.0; y: 4.0; width: 130; height: 85; transformOrigin: Item.Top }
        Sprite { id: body; objectName: "body"; source: "Art/Fish/Octopus/body"; x: -50.0; y: -71.0; width: 101; height: 109; transformOrigin: Item.Center }
        Sprite { id: rightarms; objectName: "right_arms"; source: "Art/Fish/Octopus/right_arms"; x: 4.0; y: -33.0; width: 92; height: 92; transformOrigin: Item.Top }
    }

    Clips {
        initial: "Swim"
        Clip {
            name: "Swim"; length: 0.74; loop: true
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
