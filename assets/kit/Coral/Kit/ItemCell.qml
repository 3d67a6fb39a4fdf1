// An item's icon and count in a slot, with its name hanging below.
import QtQuick
import Coral.Kit

Plate {
    id: cell

    property real size: 124
    property alias source: icon.source
    property alias count: number.text
    property alias name: caption.text
    property alias iconName: icon.objectName
    property alias countName: number.objectName
    property alias captionName: caption.objectName

    kind: Theme.slot
    width: size
    height: size
    radius: size * 0.16
    edgeWidth: 3

    Glyph { id: icon; objectName: "imgItemIcon"; x: (cell.width - size) / 2; y: cell.size * 0.09; size: cell.size * 0.68 }
    Label {
        id: number
        objectName: "txtNumber"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 6; bottomMargin: 3 }
        align: Text.AlignHCenter
        fit: true
        size: Theme.small
        color: Theme.textGold
    }
    Label {
        id: caption
        objectName: "txtItemName"
        x: -8
        y: cell.height + 4
        width: cell.width + 16
        align: Text.AlignHCenter
        fit: true
        size: Theme.small
    }
}
