// What a fish says, in a bubble that follows it.
import QtQuick
import Coral.Kit

Item {
    Plate {
        objectName: "Img"
        kind: Theme.field; x: -width / 2; y: -height - 40; width: 300; height: 120; radius: 36; edgeColor: "white"
        Label { objectName: "Font"; anchors.centerIn: parent; size: Theme.small; text: "" }
    }
}
