// 帝王蟹: its parts drawn in one frame, a swim that moves them, a hit and an idle.
import QtQuick
import Coral.Kit

Item {
    Node.batched: true
    id: fish
    Node.layer: Node.Fish
    Behaviour { type: "FishWorldBoss"; property int view: 2 }

    Item {
        id: rot
        objectName: "rotate"
        Sprite { id: leftlegs; objectName: "left_legs"; source: "Art/Fish/Boss_World_3/left_legs"; x: -321.0; y: 0.0; width: 235; height: 235; transformOrigin: Item.Center }
        Sprite { id: body; Node.tag: "fish"; Node.layer: Node.Fish; objectName: "body"; source: "Art/Fish/Boss_World_3/body"; x: -228.1; y: -286.2; width: 456; height: 427; transformOrigin: Item.Center ; Behaviour { type: "Trigger" } }
        Sprite { id: rightlegs; objectName: "right_legs"; source: "Art/Fish/Boss_World_3/right_legs"; x: 86.9; y: 0.0; width: 235; height: 235; transformOrigin: Item.Center }
        Sprite { id: leftclaw; Node.tag: "fish"; Node.layer: Node.Fish; objectName: "left_claw"; source: "Art/Fish/Boss_World_3/left_claw"; x: -350.2; y: -275.2; width: 246; height: 299; transformOrigin: Item.Center ; Behaviour { type: "Trigger" } }
        Sprite { id: rightclaw; Node.tag: "fish"; Node.layer: Node.Fish; objectName: "right_claw"; source: "Art/Fish/Boss_World_3/right_claw"; x: 105.1; y: -275.2; width: 246; height: 299; transformOrigin: Item.Center ; Behaviour { type: "Trigger" } }
    }

    Clips {
        initial: "Swim"
        Clip {
            name: "Swim"; length: 1.20; loop: true
            Track { target: leftlegs; property: "rotation"; keys: [-9, 9, -9]; smooth: true }
            Track { target: rightlegs; property: "rotation"; keys: [-9, 9, -9]; smooth: true }
            Track { target: leftclaw; property: "rotation"; keys: [-10, 8, -10]; smooth: true }
            Track { target: rightclaw; property: "rotation"; keys: [-10, 8, -10]; smooth: true }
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
