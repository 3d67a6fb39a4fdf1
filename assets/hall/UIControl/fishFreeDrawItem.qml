// A card of the bonus-pool draw: the prize on its face, the shell pattern on its back.
import QtQuick
import Coral.Kit

Item {
    width: 210
    height: 270
    Node.pivot: Qt.point(0.5, 0.5)

    Item {
        objectName: "rectCardFace"
        anchors.fill: parent
        Node.pivot: Qt.point(0.5, 0.5)
        Glow { objectName: "imgAwardAni"; visible: false; anchors.centerIn: parent; size: 340; z: -1 }
        Plate { anchors.fill: parent; radius: 22; edgeWidth: 4; edgeColor: "#ffe98a"; kind: Theme.card; gloss: 0.3 }
        Plate {
            anchors.horizontalCenter: parent.horizontalCenter; y: 20
            width: 150; height: 150; radius: 24; kind: Theme.slot
            Picture { objectName: "imgIcon"; anchors.centerIn: parent; width: 120; height: 120; mode: Picture.Fit }
        }
        Label { objectName: "txtCount"; anchors.horizontalCenter: parent.horizontalCenter; y: 176; size: Theme.normal; color: Theme.textGold }
        Label { objectName: "txtName"; anchors.horizontalCenter: parent.horizontalCenter; y: 218; width: 190; align: Text.AlignHCenter; fit: true; size: Theme.small }
    }
    Item {
        objectName: "rectCardBack"
        anchors.fill: parent
        Node.pivot: Qt.point(0.5, 0.5)
        Plate { anchors.fill: parent; radius: 22; edgeWidth: 4; edgeColor: "#ffe98a"; kind: Theme.purple; gloss: 0.4 }
        Plate { anchors { fill: parent; margins: 18 } radius: 14; edgeWidth: 3; edgeColor: "#d9b6ff"; topColor: "#7b3fc4"; bottomColor: "#4a1a8a" }
        Glyph { anchors.centerIn: parent; size: 110; source: "UI/Room/conch" }
    }
}
