// 独角鲸王: its parts drawn in one frame, a swim that moves them, a hit and an idle.
import QtQuick
import Coral.Kit

Item {
    Node.batched: true
    id: fish
    Node.layer: Node.Fish
    Node.tag: "fish"
    Behaviour { type: "FishNormal"; property int view: 0 }
    Behaviour { type: "Trigger"; property size size: Qt.size(561, 254); property point centre: Qt.point(58, 13) }

    Item {
        id: rot
        objectName: "rotate"
        Sprite { id: tail; objectName: "tail"; source: "Art/Fish/Narwhal/tail"; x: -293.0; y: -73.0; width: 103; height: 157; transformOrigin: Item.Right }
        Sprite { id: body; objectName: "body"; source: "Art/Fish/Narwhal/body"; x: -225.9; y: -172.0; width: 634; height: 272; transformOrigin: Item.Center }
        Sprite { id: fin; objectName: "fin"; source: "Art/Fish/Narwhal/fin"; x: 13.0; y: 50.0; width: 106; height: 95; transformOrigin: Item.Top }
    }

    Clips {
        initial: "Swim"
        Clip {
            name: "Swim"; length: 1.46; loop: true
            Track { target: tail; property: "rotation"; keys: [-13, 13, -13]; smooth: true }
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
