// 龙虾: its parts drawn in one frame, a swim that moves them, and a hit, an idle and a death.
import QtQuick
import Coral.Kit

Item {
    id: fish
    Node.layer: Node.Fish
    Node.tag: "fish"
    Behaviour { type: "FishNormal"; property int view: 1 }
    Behaviour { type: "Trigger"; property size size: Qt.size(181, 94); property point centre: Qt.point(7, -1) }

    Item {
        id: rot
        objectName: "rotate"
        Sprite { id: tail; objectName: "tail"; source: "Art/Fish/Lobster/tail"; x: -105.9; y: -30.0; width: 97; height: 61; transformOrigin: Item.Right }
        Sprite { id: body; objectName: "body"; source: "Art/Fish/Lobster/body"; x: -34.0; y: -50.0; width: 154; height: 101; transformOrigin: Item.Center }
        Sprite { id: leftclaw; objectName: "left_claw"; source: "Art/Fish/Lobster/left_claw"; x: 19.0; y: -58.0; width: 89; height: 58; transformOrigin: Item.Center }
        Sprite { id: rightclaw; objectName: "right_claw"; source: "Art/Fish/Lobster/right_claw"; x: 19.0; y: 1.0; width: 89; height: 58; transformOrigin: Item.Center }
    }

    Clips {
        initial: "Swim"
        Clip {
            name: "Swim"; length: 0.77; loop: true
            Track { target: tail; property: "rotation"; keys: [-13, 13, -13]; smooth: true }
            Track { target: leftclaw; property: "rotation"; keys: [-10, 8, -10]; smooth: true }
            Track { target: rightclaw; property: "rotation"; keys: [-10, 8, -10]; smooth: true }
            Track { target: body; property: "scale"; keys: [1, 1.025, 1]; smooth: true }
            Track { target: rot; property: "rotation"; keys: [0, 0] }
            Track { target: rot; property: "scale"; keys: [1, 1] }
            Track { target: fish; property: "opacity"; keys: [1, 1] }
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
