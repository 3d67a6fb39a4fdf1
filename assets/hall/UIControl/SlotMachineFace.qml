// The slot machine's cabinet: the reels in a row under its title, lit up when they have stopped.
import QtQuick
import Coral.Kit

Item {
    id: face

    property var kind: Theme.purple
    property string title: "幸运拉霸"
    property Item completeEff: rays

    Rays { id: rays; objectName: "CompleteEff"; visible: false; x: -360; y: -360; size: 720 }
    Plate {
        x: -460; y: -250; width: 920; height: 500
        kind: face.kind; radius: 36; edgeWidth: 4; gloss: 0.4
        Plate {
            anchors { fill: parent; margins: 30; topMargin: 110 }
            kind: Theme.well
            Row {
                objectName: "rectArea"
                anchors.centerIn: parent
                spacing: 24
            }
        }
        Label {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 22 }
            text: face.title; size: Theme.huge; color: Theme.textGold; outline: Theme.outline
        }
    }
    Glyph { x: -520; y: -300; size: 110; source: "Art/Treasure/chest" }
    Glyph { x: 410; y: -300; size: 110; source: "UI/Room/moneybag" }
}
