// 黄金龙虾: its parts drawn in one frame, a swim that moves them, a hit and an idle.
import QtQuick
import Coral.Kit

Item {
    Node.batched: true
    id: fish
    Node.layer: Node.Fish
    Node.tag: "fish"
    Behaviour { type: "FishNormal"; property int view: 1 }
    Behaviour { type: "Trigger"; property size size: Qt.size(234, 121); property point centre: Qt.point(9, -1) }

    Item {
        id: rot
        objectName: "rotate"
        Sprite { id: tail; objectName: "tail"; source: "Art/Fish/GoldLobster/tail"; x: -137.1; y: -39.0; width: 125; height: 78; transformOrigin: Item.Right }
        Sprite { id: body; objectName: "body"; source: "Art/Fish/GoldLobster/body"; x: -43.0; y: -64.0; width: 198; height: 129; transformOrigin: Item.Center }
        Sprite { id: leftclaw; objectName: "left_claw"; source: "Art/Fish/GoldLobster/left_claw"; x: 24.9; y: -74.9; width: 115; height: 74; transformOrigin: Item.Center }
        Sprite { id: rightclaw; objectName: "right_claw"; source: "Art/Fish/GoldLobster/right_claw"; x: 24.9; y: 2.0; width: 115; height: 74; transformOrigin: Item.Center }
    }

    Clips {
        initial: "Swim"
        Clip {
            name: "Swim"; length: 0.83; loop: true
            Track { target: tail; property: "rotation"; keys: [-13, 13, -13]; smooth: true }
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
