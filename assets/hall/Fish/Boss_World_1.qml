// 赤焰龙王: its parts drawn in one frame, a swim that moves them, a hit and an idle.
import QtQuick
import Coral.Kit

Item {
    Node.batched: true
    id: fish
    Node.layer: Node.Fish
    Behaviour { type: "FishWorldBoss"; property int view: 0 }

    Item {
        id: rot
        objectName: "rotate"
        Sprite { id: tail; objectName: "tail"; Node.tag: "fish"; Node.layer: Node.Fish; source: "Art/Fish/Boss_World_1/tail"; x: -297.1; y: -73.9; width: 202; height: 143; transformOrigin: Item.Right ; Behaviour { type: "Trigger" } }
        Sprite { id: leg2; objectName: "leg2"; source: "Art/Fish/Boss_World_1/leg"; x: -154.3; y: 24.5; width: 105; height: 140; transformOrigin: Item.Center }
        Sprite { id: leg1; objectName: "leg1"; source: "Art/Fish/Boss_World_1/leg"; x: 18.7; y: 24.5; width: 105; height: 140; transformOrigin: Item.Center }
        Sprite { id: link4; objectName: "link4"; source: "Art/Fish/Boss_World_1/link"; x: -163.3; y: -92.0; width: 93; height: 146; transformOrigin: Item.Center }
        Sprite { id: link3; objectName: "link3"; source: "Art/Fish/Boss_World_1/link"; x: -105.6; y: -92.0; width: 93; height: 146; transformOrigin: Item.Center }
        Sprite { id: link2; objectName: "link2"; Node.tag: "fish"; Node.layer: Node.Fish; source: "Art/Fish/Boss_World_1/link"; x: -48.0; y: -92.0; width: 93; height: 146; transformOrigin: Item.Center ; Behaviour { type: "Trigger" } }
        Sprite { id: link1; objectName: "link1"; source: "Art/Fish/Boss_World_1/link"; x: 9.7; y: -92.0; width: 93; height: 146; transformOrigin: Item.Center }
        Sprite { id: head; objectName: "head"; Node.tag: "fish"; Node.layer: Node.Fish; source: "Art/Fish/Boss_World_1/head"; x: 28.6; y: -142.0; width: 347; height: 255; transformOrigin: Item.Center ; Behaviour { type: "Trigger" } }
    }

    Clips {
        initial: "Swim"
        Clip {
            name: "Swim"; length: 1.05; loop: true
            Track { target: link1; property: "y"; keys: [-92.0, -82.0, -92.0]; smooth: true }
            Track { target: link2; property: "y"; keys: [-92.0, -102.0, -92.0]; smooth: true }
            Track { target: link3; property: "y"; keys: [-92.0, -82.0, -92.0]; smooth: true }
            Track { target: link4; property: "y"; keys: [-92.0, -102.0, -92.0]; smooth: true }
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
