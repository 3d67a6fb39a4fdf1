// 锤头鲨: its parts drawn in one frame, a swim that moves them, a hit and an idle.
import QtQuick
import Coral.Kit

Item {
    Node.batched: true
    id: fish
    Node.layer: Node.Fish
    Node.tag: "fish"
    Behaviour { type: "FishNormal"; property int view: 0 }
    Behaviour { type: "Trigger"; property size size: Qt.size(314, 172); property point centre: Qt.point(-22, -0) }

    Item {
        id: rot
        objectName: "rotate"
        Sprite { id: tail; objectName: "tail"; source: "Art/Fish/Hammerhead/tail"; x: -218.0; y: -54.0; width: 201; height: 98; transformOrigin: Item.Right }
        Sprite { id: body; objectName: "body"; source: "Art/Fish/Hammerhead/body"; x: -62.0; y: -81.0; width: 236; height: 162; transformOrigin: Item.Center }
        Sprite { id: fins; objectName: "fins"; source: "Art/Fish/Hammerhead/fins"; x: -15.0; y: -107.1; width: 88; height: 215; transformOrigin: Item.Top }
    }

    Clips {
        initial: "Swim"
        Clip {
            name: "Swim"; length: 0.89; loop: true
            Track { target: tail; property: "rotation"; keys: [-13, 13, -13]; smooth: true }
            Track { target: fins; property: "rotation"; keys: [-9, 11, -9]; smooth: true }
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
