// 水晶水母: its parts drawn in one frame, a swim that moves them, a hit and an idle.
import QtQuick
import Coral.Kit

Item {
    Node.batched: true
    id: fish
    Node.layer: Node.Fish
    Node.tag: "fish"
    Behaviour { type: "FishNormal"; property int view: 2 }
    Behaviour { type: "Trigger"; property size size: Qt.size(185, 293); property point centre: Qt.point(1, -17) }

    Item {
        id: rot
        objectName: "rotate"
        Sprite { id: threads; objectName: "threads"; source: "Art/Fish/CrystalJellyfish/threads"; x: -102.0; y: -6.9; width: 215; height: 184; transformOrigin: Item.Top }
        Sprite { id: arms; objectName: "arms"; source: "Art/Fish/CrystalJellyfish/arms"; x: -64.9; y: -21.0; width: 130; height: 221; transformOrigin: Item.Top }
        Sprite { id: body; objectName: "body"; source: "Art/Fish/CrystalJellyfish/body"; x: -115.0; y: -166.1; width: 231; height: 201; transformOrigin: Item.Center }
    }

    Clips {
        initial: "Swim"
        Clip {
            name: "Swim"; length: 0.88; loop: true
            Track { target: threads; property: "scale"; keys: [1, 0.86, 1]; smooth: true }
            Track { target: arms; property: "rotation"; keys: [-6, 6, -6]; smooth: true }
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
