// A small number at its parent's top right corner.
import QtQuick
import Coral.Kit

Plate {
    property alias text: number.text
    property alias textName: number.objectName

    x: parent ? parent.width - width + 10 : 0
    y: -4
    kind: Theme.field
    width: Math.max(height + 4, number.width + 20)
    height: 36
    edgeColor: "white"

    Label { id: number; anchors.centerIn: parent; size: 22 }
}
