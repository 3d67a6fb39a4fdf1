// A treasure game object: a sea mine, worth nothing. Its bar shows the hits it can still take.
import QtQuick
import Coral.Kit

Item {
    width: 130; height: 130
    Node.pivot: Qt.point(0.5, 0.5)
    Node.tag: "agateEnemy"
    Glow { anchors.centerIn: parent; size: 130 * 1.5; opacity: 0.45 }
    Sprite { anchors.fill: parent; source: "Art/Treasure/mine" }
    Plate {
        visible: false
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 4 }
        width: 130 * 0.8; height: 16; radius: 8; kind: Theme.well; edgeWidth: 2
        Plate { objectName: "bar"; anchors { fill: parent; margins: 3 } radius: 5; edgeWidth: 0; kind: Theme.gold; fillMethod: Picture.Horizontal; fillAmount: 1 }
    }
    Behaviour { type: "Trigger" }
}
