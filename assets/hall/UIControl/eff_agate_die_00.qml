// The burst of a destroyed treasure game object.
import QtQuick
import Coral.Kit

Item {
    Node.pivot: Qt.point(0.5, 0.5)
    width: 300; height: 300
    Rays { id: rays; anchors.centerIn: parent; size: 300 }
    Glow { id: glow; anchors.centerIn: parent; size: 260 }
    Clips {
        initial: "burst"
        Clip {
            name: "burst"; length: 0.6
            Track { target: rays; property: "scale"; keys: [0.3, 1.2] }
            Track { target: rays; property: "opacity"; keys: [1, 0] }
            Track { target: glow; property: "scale"; keys: [0.5, 1.4] }
            Track { target: glow; property: "opacity"; keys: [1, 0] }
        }
    }
}
