// 一群海马: three of them swimming as one fish, with one box around the group.
import QtQuick
import Coral.Kit

Item {
    Node.batched: true
    id: fish
    Node.layer: Node.Fish
    Node.tag: "fish"
    Behaviour { type: "FishNormal"; property int view: 2 }
    Behaviour { type: "Trigger"; property size size: Qt.size(103, 184); property point centre: Qt.point(3, -1) }

    Item {
        id: rot
        objectName: "rotate"
        Item {
            x: -24; y: -35; scale: 0.72
            Sprite { id: tail_a; objectName: "tail"; source: "Art/Fish/Seahorse/tail"; x: -18.0; y: 14.0; width: 40; height: 52; transformOrigin: Item.Right }
            Sprite { id: body_a; objectName: "body"; source: "Art/Fish/Seahorse/body"; x: -26.0; y: -65.0; width: 66; height: 106; transformOrigin: Item.Center }
            Sprite { id: fin_a; objectName: "fin"; source: "Art/Fish/Seahorse/fin"; x: -34.0; y: -12.0; width: 29; height: 36; transformOrigin: Item.Top }
        }
        Item {
            x: 24; y: -35; scale: 0.72
            Sprite { id: tail_b; objectName: "tail"; source: "Art/Fish/Seahorse/tail"; x: -18.0; y: 14.0; width: 40; height: 52; transformOrigin: Item.Right }
            Sprite { id: body_b; objectName: "body"; source: "Art/Fish/Seahorse/body"; x: -26.0; y: -65.0; width: 66; height: 106; transformOrigin: Item.Center }
            Sprite { id: fin_b; objectName: "fin"; source: "Art/Fish/Seahorse/fin"; x: -34.0; y: -12.0; width: 29; height: 36; transformOrigin: Item.Top }
        }
        Item {
            x: 0; y: 42; scale: 0.72
            Sprite { id: tail_c; objectName: "tail"; source: "Art/Fish/Seahorse/tail"; x: -18.0; y: 14.0; width: 40; height: 52; transformOrigin: Item.Right }
            Sprite { id: body_c; objectName: "body"; source: "Art/Fish/Seahorse/body"; x: -26.0; y: -65.0; width: 66; height: 106; transformOrigin: Item.Center }
            Sprite { id: fin_c; objectName: "fin"; source: "Art/Fish/Seahorse/fin"; x: -34.0; y: -12.0; width: 29; height: 36; transformOrigin: Item.Top }
        }
    }

    Clips {
        initial: "Swim"
        Clip {
            name: "Swim"; length: 0.64; loop: true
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
