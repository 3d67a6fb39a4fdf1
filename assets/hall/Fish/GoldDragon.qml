// 黄金神龙: its parts drawn in one frame, a swim that moves them, a hit and an idle.
import QtQuick
import Coral.Kit

Item {
    Node.batched: true
    id: fish
    Node.layer: Node.Fish
    Node.tag: "fish"
    Behaviour { type: "FishNormal"; property int view: 0 }
    Behaviour { type: "Trigger"; property size size: Qt.size(243, 167); property point centre: Qt.point(23, 5) }

    Item {
        id: rot
        objectName: "rotate"
        Sprite { id: tail; objectName: "tail"; source: "Art/Fish/GoldDragon/tail"; x: -208.3; y: -58.0; width: 157; height: 111; transformOrigin: Item.Right }
        Sprite { id: leg2; objectName: "leg2"; source: "Art/Fish/GoldDragon/leg"; x: -97.0; y: 18.5; width: 82; height: 109; transformOrigin: Item.Center }
        Sprite { id: leg1; objectName: "leg1"; source: "Art/Fish/GoldDragon/leg"; x: -7.7; y: 18.5; width: 82; height: 109; transformOrigin: Item.Center }
        Sprite { id: link3; objectName: "link3"; source: "Art/Fish/GoldDragon/link"; x: -103.9; y: -71.0; width: 72; height: 114; transformOrigin: Item.Center }
        Sprite { id: link2; objectName: "link2"; source: "Art/Fish/GoldDragon/link"; x: -59.3; y: -71.0; width: 72; height: 114; transformOrigin: Item.Center }
        Sprite { id: link1; objectName: "link1"; source: "Art/Fish/GoldDragon/link"; x: -14.7; y: -71.0; width: 72; height: 114; transformOrigin: Item.Center }
        Sprite { id: head; objectName: "head"; source: "Art/Fish/GoldDragon/head"; x: -0.3; y: -110.0; width: 269; height: 198; transformOrigin: Item.Center }
    }

    Clips {
        initial: "Swim"
        Clip {
            name: "Swim"; length: 0.93; loop: true
            Track { target: link1; property: "y"; keys: [-71.0, -61.0, -71.0]; smooth: true }
            Track { target: link2; property: "y"; keys: [-71.0, -81.0, -71.0]; smooth: true }
            Track { target: link3; property: "y"; keys: [-71.0, -61.0, -71.0]; smooth: true }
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
