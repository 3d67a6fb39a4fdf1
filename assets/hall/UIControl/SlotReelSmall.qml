// A reel of another seat's small slot machine.
import QtQuick
import Coral.Kit

Plate {
    width: 64
    height: 96
    kind: Theme.field
    radius: 10
    clip: true

    RecyclingList {
        objectName: "rectList"
        spacing: 0
        Label {
            width: 64; height: 48
            align: Text.AlignHCenter; valign: Text.AlignVCenter
            size: 40; color: Theme.textGold; outline: "#3b1482"; text: "0"
        }
    }
}
