// A bubble of item cells around this point, with an arrow that points down at the control it is about.
import QtQuick
import Coral.Kit

Item {
    visible: false

    Behaviour { type: "ItemContainPop" }

    Rectangle {
        objectName: "arrow"
        anchors { horizontalCenter: bg.horizontalCenter; verticalCenter: bg.bottom }
        width: 32
        height: 32
        rotation: 45
        color: Theme.edge
    }
    Plate { id: bg; objectName: "bg"; anchors.centerIn: parent; width: 164; height: 159; kind: Theme.panel; edgeWidth: 4 }
    Row { objectName: "layout"; anchors.centerIn: parent; spacing: Theme.gap }
}
