// 宝藏蟹: its parts drawn in one frame, a swim that moves them, a hit and an idle.
import QtQuick
import Coral.Kit

Item {
    Node.batched: true
    id: fish
    Node.layer: Node.Fish
    Node.tag: "fish"
    Behaviour { type: "FishNormal"; property int view: 2 }
    Behaviour { type: "Trigger"; property size size: Qt.size(209, 207); property point centre: Qt.point(1, 36) }

    Item {
        id: rot
        objectName: "rotate"
        Sprite { id: leftlegs; objectName: "left_legs"; source: "Art/Fish/TreasureCrab/left_legs"; x: -130.0; y: -3.0; width: 97; height: 97; transformOrigin: Item.Center }
        Sprite { id: body; objectName: "body"; source: "Art/Fish/TreasureCrab/body"; x: -77.0; y: -165.1; width: 155; height: 222; transformOrigin: Item.Center }
        Sprite { id: rightlegs; objectName: "right_legs"; source: "Art/Fish/TreasureCrab/right_legs"; x: 34.0; y: -3.0; width: 97; height: 97; transformOrigin: Item.Center }
        Sprite { id: leftclaw; objectName: "left_claw"; source: "Art/Fish/TreasureCrab/left_claw"; x: -124.0; y: -110.0; width: 83; height: 120; transformOrigin: Item.Center }
        Sprite { id: rightclaw; objectName: "right_claw"; source: "Art/Fish/TreasureCrab/right_claw"; x: 41.0; y: -110.0; width: 83; height: 120; transformOrigin: Item.Center }
    }

    Clips {
        initial: "Swim"
        Clip {
            name: "Swim"; length: 0.77; loop: true
            Track { target: leftlegs; property: "rotation"; keys: [-9, 9, -9]; smooth: true }
            Track { target: rightlegs; property: "rotation"; keys: [-9, 9, -9]; smooth: true }
            Track { target: leftclaw; property: "rotation"; keys: [-10, 8, -10]; smooth: true }
            Track { target: rightclaw; property: "rotation"; keys: [-10, 8, -10]; smooth: true }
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
