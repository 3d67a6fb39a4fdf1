// 狮子鱼: its parts drawn in one frame, a swim that moves them, a hit and an idle.
import QtQuick
import Coral.Kit

Item {
    Node.batched: true
    id: fish
    Node.layer: Node.Fish
    Node.tag: "fish"
    Behaviour { type: "FishNormal"; property int view: 0 }
    Behaviour { type: "Trigger"; property size size: Qt.size(146, 133); property point centre: Qt.point(-8, 5) }

    Item {
        id: rot
        objectName: "rotate"
        Sprite { id: tail; objectName: "tail"; source: "Art/Fish/Lionfish/tail"; x: -99.0; y: -31.0; width: 59; height: 62; transformOrigin: Item.Right }
        Sprite { id: body; objectName: "body"; source: "Art/Fish/Lionfish/body"; x: -59.0; y: -52.0; width: 142; height: 89; transformOrigin: Item.Center }
        Sprite { id: fin; objectName: "fin"; source: "Art/Fish/Lionfish/fin"; x: -40.0; y: 5.0; width: 76; height: 73; transformOrigin: Item.Top }
        Sprite { id: spines; objectName: "spines"; source: "Art/Fish/Lionfish/spines"; x: -84.1; y: -88.1; width: 137; height: 80; transformOrigin: Item.Center }
    }

    Clips {
        initial: "Swim"
        Clip {
            name: "Swim"; length: 0.75; loop: true
            Track { target: tail; property: "rotation"; keys: [-13, 13, -13]; smooth: true }
            Track { target: fin; property: "rotation"; keys: [-9, 11, -9]; smooth: true }
            Track { target: spines; property: "scale"; keys: [0.92, 1.1, 0.92]; smooth: true }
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
