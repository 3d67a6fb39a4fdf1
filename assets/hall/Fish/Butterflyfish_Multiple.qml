// 一群蝴蝶鱼: three of them swimming as one fish, with one box around the group.
import QtQuick
import Coral.Kit

Item {
    Node.batched: true
    id: fish
    Node.layer: Node.Fish
    Node.tag: "fish"
    Behaviour { type: "FishNormal"; property int view: 0 }
    Behaviour { type: "Trigger"; property size size: Qt.size(130, 98); property point centre: Qt.point(-1, 1) }

    Item {
        id: rot
        objectName: "rotate"
        Item {
            x: -30; y: -19; scale: 0.72
            Sprite { id: tail_a; objectName: "tail"; source: "Art/Fish/Butterflyfish/tail"; x: -47.0; y: -15.0; width: 27; height: 30; transformOrigin: Item.Right }
            Sprite { id: body_a; objectName: "body"; source: "Art/Fish/Butterflyfish/body"; x: -35.0; y: -36.0; width: 81; height: 70; transformOrigin: Item.Center }
        }
        Item {
            x: 30; y: -19; scale: 0.72
            Sprite { id: tail_b; objectName: "tail"; source: "Art/Fish/Butterflyfish/tail"; x: -47.0; y: -15.0; width: 27; height: 30; transformOrigin: Item.Right }
            Sprite { id: body_b; objectName: "body"; source: "Art/Fish/Butterflyfish/body"; x: -35.0; y: -36.0; width: 81; height: 70; transformOrigin: Item.Center }
        }
        Item {
            x: 0; y: 22; scale: 0.72
            Sprite { id: tail_c; objectName: "tail"; source: "Art/Fish/Butterflyfish/tail"; x: -47.0; y: -15.0; width: 27; height: 30; transformOrigin: Item.Right }
            Sprite { id: body_c; objectName: "body"; source: "Art/Fish/Butterflyfish/body"; x: -35.0; y: -36.0; width: 81; height: 70; transformOrigin: Item.Center }
        }
    }

    Clips {
        initial: "Swim"
        Clip {
            name: "Swim"; length: 0.67; loop: true
            Track { target: tail_a; property: "rotation"; keys: [-13, 13, -13]; smooth: true }
            Track { target: tail_b; property: "rotation"; keys: [-13, 13, -13]; smooth: true }
            Track { target: tail_c; property: "rotation"; keys: [-13, 13, -13]; smooth: true }
            Track { target: body_a; property: "scale"; keys: [1, 1.025, 1]; smooth: true }
            Track { target: body_b; property: "scale"; keys: [1, 1.025, 1]; smooth: true }
            Track { target: body_c; property: "scale"; keys: [1, 1.025, 1]; smooth: true }
        }
        Clip {
            name: "hit"; length: 0.3; next: "Swim"
            Track { target: body_a; property: "scale"; keys: [1, 1.14, 1]; times: [0, 0.35, 1] }
            Track { target: body_b; property: "scale"; keys: [1, 1.14, 1]; times: [0, 0.35, 1] }
            Track { target: body_c; property: "scale"; keys: [1, 1.14, 1]; times: [0, 0.35, 1] }
        }
        Clip {
            name: "idle"; length: 1.2; next: "Swim"
            Track { target: body_a; property: "scale"; keys: [1, 1.12, 0.94, 1]; smooth: true }
            Track { target: body_b; property: "scale"; keys: [1, 1.12, 0.94, 1]; smooth: true }
            Track { target: body_c; property: "scale"; keys: [1, 1.12, 0.94, 1]; smooth: true }
        }
    }
}
