// 灯笼鱼: its parts drawn in one frame, a swim that moves them, a hit and an idle.
import QtQuick
import Coral.Kit

Item {
    Node.batched: true
    id: fish
    Node.layer: Node.Fish
    Node.tag: "fish"
    Behaviour { type: "FishNormal"; property int view: 0 }
    Behaviour { type: "Trigger"; property size size: Qt.size(182, 119); property point centre: Qt.point(7, 17) }

    Item {
        id: rot
        objectName: "rotate"
        Sprite { id: tail; objectName: "tail"; source: "Art/Fish/Anglerfish/tail"; x: -106.1; y: -37.0; width: 55; height: 75; transformOrigin: Item.Right }
        Sprite { id: body; objectName: "body"; source: "Art/Fish/Anglerfish/body"; x: -71.0; y: -76.0; width: 158; height: 134; transformOrigin: Item.Center }
        Sprite { id: fin; objectName: "fin"; source: "Art/Fish/Anglerfish/fin"; x: -43.0; y: 7.0; width: 42; height: 40; transformOrigin: Item.Top }
        Sprite { id: lure; objectName: "lure"; source: "Art/Fish/Anglerfish/lure"; x: 14.0; y: -91.0; width: 107; height: 70; transformOrigin: Item.BottomLeft }
    }

    Clips {
        initial: "Swim"
        Clip {
            name: "Swim"; length: 0.78; loop: true
            Track { target: tail; property: "rotation"; keys: [-13, 13, -13]; smooth: true }
            Track { target: fin; property: "rotation"; keys: [-9, 11, -9]; smooth: true }
            Track { target: lure; property: "rotation"; keys: [-14, 14, -14]; smooth: true }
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
