// 黄金鲸: its parts drawn in one frame, a swim that moves them, a hit and an idle.
import QtQuick
import Coral.Kit

Item {
    Node.batched: true
    id: fish
    Node.layer: Node.Fish
    Node.tag: "fish"
    Behaviour { type: "FishNormal"; property int view: 0 }
    Behaviour { type: "Trigger"; property size size: Qt.size(530, 317); property point centre: Qt.point(-27, 22) }

    Item {
        id: rot
        objectName: "rotate"
        Sprite { id: tail; objectName: "tail"; source: "Art/Fish/GoldWhale/tail"; x: -358.0; y: -132.0; width: 136; height: 153; transformOrigin: Item.Right }
        Sprite { id: spout; objectName: "spout"; source: "Art/Fish/GoldWhale/spout"; x: 51.0; y: -220.0; width: 173; height: 107; transformOrigin: Item.Bottom }
        Sprite { id: body; objectName: "body"; source: "Art/Fish/GoldWhale/body"; x: -263.0; y: -172.0; width: 567; height: 304; transformOrigin: Item.Center }
        Sprite { id: fin; objectName: "fin"; source: "Art/Fish/GoldWhale/fin"; x: -69.0; y: 57.0; width: 144; height: 119; transformOrigin: Item.Top }
    }

    Clips {
        initial: "Swim"
        Clip {
            name: "Swim"; length: 1.36; loop: true
            Track { target: tail; property: "rotation"; keys: [-13, 13, -13]; smooth: true }
            Track { target: spout; property: "scale"; keys: [0.92, 1.1, 0.92]; smooth: true }
            Track { target: fin; property: "rotation"; keys: [-9, 11, -9]; smooth: true }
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
