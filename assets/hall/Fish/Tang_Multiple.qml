// 一群蓝倒吊: three of them swimming as one fish, with one box around the group.
import QtQuick
import Coral.Kit

Item {
    Node.batched: true
    id: fish
    Node.layer: Node.Fish
    Node.tag: "fish"
    Behaviour { type: "FishNormal"; property int view: 0 }
    Behaviour { type: "Trigger"; property size size: Qt.size(182, 110); property point centre: Qt.point(-2, 1) }

    Item {
        id: rot
        objectName: "rotate"
        Item {
            x: -42; y: -21; scale: 0.72
            Sprite { id: tail_a; objectName: "tail"; source: "Art/Fish/Tang/tail"; x: -67.0; y: -27.0; width: 37; height: 54; transformOrigin: Item.Right }
            Sprite { id: body_a; objectName: "body"; source: "Art/Fish/Tang/body"; x: -44.0; y: -41.0; width: 107; height: 79; transformOrigin: Item.Center }
            Sprite { id: fin_a; objectName: "fin"; source: "Art/Fish/Tang/fin"; x: 2.0; y: 3.0; width: 27; height: 20; transformOrigin: Item.Top }
        }
        Item {
            x: 42; y: -21; scale: 0.72
            Sprite { id: tail_b; objectName: "tail"; source: "Art/Fish/Tang/tail"; x: -67.0; y: -27.0; width: 37; height: 54; transformOrigin: Item.Right }
            Sprite { id: body_b; objectName: "body"; source: "Art/Fish/Tang/body"; x: -44.0; y: -41.0; width: 107; height: 79; transformOrigin: Item.Center }
            Sprite { id: fin_b; objectName: "fin"; source: "Art/Fish/Tang/fin"; x: 2.0; y: 3.0; width: 27; height: 20; transformOrigin: Item.Top }
        }
        Item {
            x: 0; y: 25; scale: 0.72
            Sprite { id: tail_c; objectName: "tail"; source: "Art/Fish/Tang/tail"; x: -67.0; y: -27.0; width: 37; height: 54; transformOrigin: Item.Right }
            Sprite { id: body_c; objectName: "body"; source: "Art/Fish/Tang/body"; x: -44.0; y: -41.0; width: 107; height: 79; transformOrigin: Item.Center }
            Sprite { id: fin_c; objectName: "fin"; source: "Art/Fish/Tang/fin"; x: 2.0; y: 3.0; width: 27; height: 20; transformOrigin: Item.Top }
        }
    }

    Clips {
        initial: "Swim"
        Clip {
            name: "Swim"; length: 0.70; loop: true
            Track { target: tail_a; property: "rotation"; keys: [-13, 13, -13]; smooth: true }
            Track { target: tail_b; property: "rotation"; keys: [-13, 13, -13]; smooth: true }
            Track { target: tail_c; property: "rotation"; keys: [-13, 13, -13]; smooth: true }
            Track { target: fin_a; property: "rotation"; keys: [-9, 11, -9]; smooth: true }
            Track { target: fin_b; property: "rotation"; keys: [-9, 11, -9]; smooth: true }
            Track { target: fin_c; property: "rotation"; keys: [-9, 11, -9]; smooth: true }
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
