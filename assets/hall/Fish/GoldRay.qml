// 黄金蝠鲼: its parts drawn in one frame, a swim that moves them, a hit and an idle.
import QtQuick
import Coral.Kit

Item {
    Node.batched: true
    id: fish
    Node.layer: Node.Fish
    Node.tag: "fish"
    Behaviour { type: "FishNormal"; property int view: 1 }
    Behaviour { type: "Trigger"; property size size: Qt.size(258, 235); property point centre: Qt.point(-38, 0) }

    Item {
        id: rot
        objectName: "rotate"
        Sprite { id: tail; objectName: "tail"; source: "Art/Fish/GoldRay/tail"; x: -198.9; y: -12.1; width: 155; height: 26; transformOrigin: Item.Right }
        Sprite { id: wings; objectName: "wings"; source: "Art/Fish/GoldRay/wings"; x: -66.0; y: -147.1; width: 141; height: 294; transformOrigin: Item.Center }
        Sprite { id: body; objectName: "body"; source: "Art/Fish/GoldRay/body"; x: -93.0; y: -41.0; width: 216; height: 83; transformOrigin: Item.Center }
    }

    Clips {
        initial: "Swim"
        Clip {
            name: "Swim"; length: 0.86; loop: true
            Track { target: tail; property: "rotation"; keys: [-13, 13, -13]; smooth: true }
            Track { target: wings; property: "scale"; keys: [1, 0.82, 1]; smooth: true }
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
