// A toast. It lets the pointer through.
import QtQuick
import Coral.Kit

Item {
    Plate {
        objectName: "BG"
        anchors.centerIn: parent
        width: Math.max(420, words.width + 120)
        height: words.height + 52
        radius: 48
        edgeWidth: 3
        topColor: "#f20a2a5e"
        bottomColor: "#f2041638"
        edgeColor: Theme.textGold
    }
    Label {
        id: words
        objectName: "TipsFont"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, 920)
        wrap: true
        align: Text.AlignHCenter
        size: Theme.large
    }
}
