// The warhead's aim on a fish: it turns while it waits, and closes in when it is chosen.
import QtQuick
import Coral.Kit

BareButton {
    id: aim
    width: 180; height: 180
    Node.pivot: Qt.point(0.5, 0.5)
    Item {
        id: ring
        anchors.fill: parent
        Plate { anchors.fill: parent; radius: 90; edgeWidth: 8; edgeColor: "#ff5a4a"; topColor: "#33ff5a4a"; bottomColor: "#22ff2010" }
        Plate { anchors.centerIn: parent; width: 24; height: 24; radius: 12; edgeWidth: 0; topColor: "#ff5a4a"; bottomColor: "#d02010" }
        Plate { x: 86; y: -10; width: 8; height: 50; radius: 4; edgeWidth: 0; color: "#ff5a4a" }
        Plate { x: 86; y: 140; width: 8; height: 50; radius: 4; edgeWidth: 0; color: "#ff5a4a" }
        Plate { x: -10; y: 86; width: 50; height: 8; radius: 4; edgeWidth: 0; color: "#ff5a4a" }
        Plate { x: 140; y: 86; width: 50; height: 8; radius: 4; edgeWidth: 0; color: "#ff5a4a" }
    }
    Clips {
        initial: "wait"
        Clip {
            name: "wait"; length: 2; loop: true
            Track { target: ring; property: "rotation"; keys: [0, 360] }
        }
        Clip {
            name: "lock"; length: 0.4; next: "locked"
            Track { target: ring; property: "scale"; keys: [1.6, 0.8] }
        }
        Clip {
            name: "locked"; length: 0.6; loop: true
            Track { target: ring; property: "scale"; keys: [0.8, 0.9, 0.8]; smooth: true }
        }
    }
}
