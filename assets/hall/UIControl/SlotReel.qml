// One reel of a slot machine: a window two rows high onto a long column of digits, the middle one being the result.
import QtQuick
import Coral.Kit

Plate {
    property int rowHeight: 110
    property int digitSize: 96

    width: 150
    height: rowHeight * 2
    kind: Theme.field
    radius: 16
    clip: true

    RecyclingList {
        objectName: "rectList"
        spacing: 0
        Label {
            width: 150; height: 110
            align: Text.AlignHCenter; valign: Text.AlignVCenter
            size: 96; color: Theme.textGold; outline: "#3b1482"; text: "0"
        }
    }
    // Shade above and below the middle, so that the digit there stands out.
    Rectangle { width: parent.width; height: parent.height * 0.22; color: "#66020c22" }
    Rectangle { width: parent.width; height: parent.height * 0.22; y: parent.height * 0.78; color: "#66020c22" }
}
