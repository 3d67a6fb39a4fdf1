// 深海巨妖: it makes its own round of the sea, one lap a cycle; its body and arms are the parts that bullets hit. Seen from across the table its round is turned, but it stays upright.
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
        Sprite { id: lowarms; objectName: "low_arms"; Node.tag: "fish"; Node.layer: Node.Fish; source: "Art/Fish/Boss_World_2/low_arms"; x: -237.9; y: 16.9; width: 476; height: 304; transformOrigin: Item.Top; Behaviour { type: "Trigger"; property size size: Qt.size(381, 243) } }
        Sprite { id: leftarms; objectName: "left_arms"; Node.tag: "fish"; Node.layer: Node.Fish; source: "Art/Fish/Boss_World_2/left_arms"; x: -350.0; y: -118.9; width: 334; height: 334; transformOrigin: Item.Top; Behaviour { type: "Trigger"; property size size: Qt.size(267, 267) } }
        Sprite { id: rightarms; objectName: "right_arms"; Node.tag: "fish"; Node.layer: Node.Fish; source: "Art/Fish/Boss_World_2/right_arms"; x: 16.9; y: -118.9; width: 334; height: 334; transformOrigin: Item.Top; Behaviour { type: "Trigger"; property size size: Qt.size(267, 267) } }
        Sprite { id: body; objectName: "body"; Node.tag: "fish"; Node.layer: Node.Fish; source: "Art/Fish/Boss_World_2/body"; x: -232.0; y: -315.1; width: 464; height: 452; transformOrigin: Item.Top; Behaviour { type: "Trigger"; property size size: Qt.size(371, 362) } }
        Clips {
            initial: "Wiggle"
            Clip {
                name: "Wiggle"; length: 2.4; loop: true
                Track { target: lowarms; property: "rotation"; keys: [-4, 4, -4]; smooth: true }
                Track { target: leftarms; property: "rotation"; keys: [6, -6, 6]; smooth: true }
                Track { target: rightarms; property: "rotation"; keys: [-6, 6, -6]; smooth: true }
                Track { target: body; property: "scale"; keys: [1, 1.03, 1]; smooth: true }
            }
        }
    }

    Clips {
        initial: "Swim"
        Clip {
            name: "Swim"; length: 24; loop: true
            Track { target: fish; property: "x"; keys: [0, -520, 0, 520, 0]; smooth: true }
            Track { target: fish; property: "y"; keys: [-150, 0, 150, 0, -150]; smooth: true }
        }
        Clip {
            name: "idle"; length: 1.5; next: "Swim"
            Track { target: rot; property: "scale"; keys: [1, 1.08, 1]; smooth: true }
        }
    }
}
