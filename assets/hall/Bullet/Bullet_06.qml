// The bullet of cannon 7: its head is its pivot and the part that touches fish; the trail follows below.
import QtQuick
import Coral.Kit

Item {
    Node.batched: true
    Behaviour { type: "Bullet" }
    Behaviour { type: "Trigger"; property bool sensor: true; property size size: Qt.size(44, 44) }

    Sprite { id: shot; objectName: "shot"; source: "Art/Bullet/bullet_06"; x: -28; y: -28; width: 56; height: 106 }

    Clips {
        initial: "Fly"
        Clip {
            name: "Fly"; length: 0.4; loop: true
            Track { target: shot; property: "scale"; keys: [1, 1.08, 1]; smooth: true }
        }
    }
}
