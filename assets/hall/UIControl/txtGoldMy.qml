// The multiple an object added, rising from where it was.
import QtQuick
import Coral.Kit

Item {
    Node.pivot: Qt.point(0.5, 0.5)
    width: 300; height: 120
    Label { objectName: "Text"; anchors.centerIn: parent; size: Theme.huge; gradientTop: "#fff6c2"; gradientBottom: "#f59a1b"; outline: "#7a3d00" }
}
