// 碧海青龙: its parts drawn in one frame, a swim that moves them, a hit and an idle.
import QtQuick
import Coral.Kit

Item {
    Node.batched: true
    id: fish
    Node.layer: Node.Fish
    Node.tag: "fish"
    Behaviour { type: "FishNormal"; property int view: 0 }
    Behaviour { type: "Trigger"; property size size: Qt.size(224, 155); property point centre: Qt.point(21, 5) }

    Item {
        id: rot
        objectName: "rotate"
        Sprite { id: tail; objectName: "tail"; source: "Art/Fish/JadeDragon/tail"; x: -192.8; y: -53.0; width: 145; height: 103; transformOrigin: Item.Right }
        Sprite { id: leg2; objectName: "leg2"; source: "Art/Fish/JadeDragon/leg"; x: -90.4; y: 17.3; width: 75; height: 101; transformOrigin: Item.Center }
        Sprite { id: leg1; objectName: "leg1"; source: "Art/Fish/JadeDragon/leg"; x: -7.3; y: 17.3; width: 75; height: 101; transformOrigin: Item.Center }
        Sprite { id: link3; objectName: "link3"; source: "Art/Fish/JadeDragon/link"; x: -96.3; y: -65.9; width: 67; height: 105; transformOrigin: Item.Center }
        Sprite { id: link2; objectName: "link2"; source: "Art/Fish/JadeDragon/link"; x: -54.8; y: -65.9; width: 67; height: 105; transformOrigin: Item.Center }
        Sprite { id: link1; objectName: "link1"; source: "Art/Fish/JadeDragon/link"; x: -13.3; y: -65.9; width: 67; height: 105; transformOrigin: Item.Center }
        Sprite { id: head; objectName: "head"; source: "Art/Fish/JadeDragon/head"; x: 0.3; y: -102.1; width: 248; height: 183; transformOrigin: Item.Center }
    }

    Clips {
        initial: "Swim"
        Clip {
            name: "Swim"; length: 0.90; loop: true
            Track { target: link1; property: "y"; keys: [-65.9, -55.9, -65.9]; smooth: true }
            Track { target: link2; property: "y"; keys: [-65.9, -75.9, -65.9]; smooth: true }
            Track { target: link3; property: "y"; keys: [-65.9, -55.9, -65.9]; smooth: true }
            Track { target: tail; property: "rotation"; keys: [-12, 12, -12]; smooth: true }
            Track { target: head; property: "rotation"; keys: [3, -3, 3]; smooth: true }
            Track { target: leg1; property: "rotation"; keys: [-14, 14, -14]; smooth: true }
            Track { target: leg2; property: "rotation"; keys: [14, -14, 14]; smooth: true }
            Track { target: head; property: "scale"; keys: [1, 1.025, 1]; smooth: true }
        }
        Clip {
            name: "hit"; length: 0.3; next: "Swim"
            Track { target: head; property: "scale"; keys: [1, 1.14, 1]; times: [0, 0.35, 1] }
        }
        Clip {
            name: "idle"; length: 1.2; next: "Swim"
            Track { target: head; property: "scale"; keys: [1, 1.12, 0.94, 1]; smooth: true }
        }
    }
}
