// What an object took away, rising from where it was.
import QtQuick
import Coral.Kit

Item {
    Node.pivot: Qt.point(0.5, 0.5)
    width: 300; height: 120
    Label { objectName: "Text"; anchors.centerIn: parent; size: Theme.huge; color: "#d8e6ff"; outline: "#2a3a66" }
}
