// 一群小丑鱼: three of them swimming as one fish, with one box around the group.
import QtQuick
import Coral.Kit

Item {
    Node.batched: true
    id: fish
    Node.layer: Node.Fish
    Node.tag: "fish"
    Behaviour { type: "FishNormal"; property int view: 0 }
    Behaviour { type: "Trigger"; property size size: Qt.size(158, 103); property point centre: Qt.point(-3, 1) }

    Item {
        id: rot
        objectName: "rotate"
        Item {
            x: -36; y: -20; scale: 0.72
            Sprite { id: tail_a; objectName: "tail"; source: "Art/Fish/Clownfish/tail"; x: -59.0; y: -20.0; width: 35; height: 41; transformOrigin: Item.Right }
            Sprite { id: body_a; objectName: "body"; source: "Art/Fish/Clownfish/body"; x: -36.0; y: -38.0; width: 89; height: 74; transformOrigin: Item.Center }
            Sprite { id: fin_a; objectName: "fin"; source: "Art/Fish/Clownfish/fin"; x: -5.0; y: -2.0; width: 23; height: 21; transformOrigin: Item.Top }
        }
        Item {
            x: 36; y: -20; scale: 0.72
            Sprite { id: tail_b; objectName: "tail"; source: "Art/Fish/Clownfish/tail"; x: -59.0; y: -20.0; width: 35; height: 41; transformOrigin: Item.Right }
            Sprite { id: body_b; objectName: "body"; source: "Art/Fish/Clownfish/body"; x: -36.0; y: -38.0; width: 89; height: 74; transformOrigin: Item.Center }
            Sprite { id: fin_b; objectName: "fin"; source: "Art/Fish/Clownfish/fin"; x: -5.0; y: -2.0; width: 23; height: 21; transformOrigin: Item.Top }
        }
        Item {
            x: 0; y: 24; scale: 0.72
            Sprite { id: tail_c; objectName: "tail"; source: "Art/Fish/Clownfish/tail"; x: -59.0; y: -20.0; width: 35; height: 41; transformOrigin: Item.Right }
            Sprite { id: body_c; objectName: "body"; source: "Art/Fish/Clownfish/body"; x: -36.0; y: -38.0; width: 89; height: 74; transformOrigin: Item.Center }
            Sprite { id: fin_c; objectName: "fin"; source: "Art/Fish/Clownfish/fin"; x: -5.0; y: -2.0; width: 23; height: 21; transformOrigin: Item.Top }
        }
    }

    Clips {
        initial: "Swim"
        Clip {
            name: "Swim"; length: 0.68; loop: true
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
