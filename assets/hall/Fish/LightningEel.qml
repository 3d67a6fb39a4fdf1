// 闪电鳗: its parts drawn in one frame, a swim that moves them, a hit and an idle.
import QtQuick
import Coral.Kit

Item {
    Node.batched: true
    id: fish
    Node.layer: Node.Fish
    Node.tag: "fish"
    Behaviour { type: "FishNormal"; property int view: 0 }
    Behaviour { type: "Trigger"; property size size: Qt.size(96, 67); property point centre: Qt.point(2, 16) }

    Item {
        id: rot
        objectName: "rotate"
        Sprite { id: tail; objectName: "tail"; source: "Art/Fish/LightningEel/tail"; x: -104.2; y: -20.0; width: 75; height: 38; transformOrigin: Item.Right }
        Sprite { id: link3; objectName: "link3"; source: "Art/Fish/LightningEel/link"; x: -58.1; y: -32.0; width: 41; height: 57; transformOrigin: Item.Center }
        Sprite { id: link2; objectName: "link2"; source: "Art/Fish/LightningEel/link"; x: -32.7; y: -32.0; width: 41; height: 57; transformOrigin: Item.Center }
        Sprite { id: link1; objectName: "link1"; source: "Art/Fish/LightningEel/link"; x: -7.3; y: -32.0; width: 41; height: 57; transformOrigin: Item.Center }
        Sprite { id: head; objectName: "head"; source: "Art/Fish/LightningEel/head"; x: 17.6; y: -58.0; width: 82; height: 84; transformOrigin: Item.Center }
    }

    Clips {
        initial: "Swim"
        Clip {
            name: "Swim"; length: 0.67; loop: true
            Track { target: link1; property: "y"; keys: [-32.0, -22.0, -32.0]; smooth: true }
            Track { target: link2; property: "y"; keys: [-32.0, -42.0, -32.0]; smooth: true }
            Track { target: link3; property: "y"; keys: [-32.0, -22.0, -32.0]; smooth: true }
            Track { target: tail; property: "rotation"; keys: [-12, 12, -12]; smooth: true }
            Track { target: head; property: "rotation"; keys: [3, -3, 3]; smooth: true }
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
