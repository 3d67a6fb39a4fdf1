// The slot machine's cabinet: the reels in a row under its title, lit up when they have stopped. It stands in the
// middle of the window, between the room's left column and the items at its right edge, and shrinks whole where the
// band between them is narrower than it is (4:3, or a phone's notch): the shrinking lies on the unnamed item inside,
// since the code pops the machine's node by its scale.
import QtQuick
import Coral.Kit

Item {
    id: face

    property var kind: Theme.purple
    property string title: "幸运拉霸"
    property Item completeEff: rays

    // How far the room's left column and its items reach in from the safe area's sides, and the gap kept beside them.
    readonly property real leftReach: 280
    readonly property real rightReach: 372
    readonly property real gap: 20
    // Half the cabinet's width with the chest and the moneybag beside it, and half its height with them above it.
    readonly property real halfWidth: 520
    readonly property real halfHeight: 300
    readonly property real halfCanvas: (SafeArea.left + SafeArea.width + SafeArea.right) / 2
    readonly property real halfBand: Math.min(halfCanvas - SafeArea.left - leftReach,
                                              halfCanvas - SafeArea.right - rightReach) - gap
    readonly property real fit: Math.max(0, Math.min(1, halfBand / halfWidth, (SafeArea.height / 2 - gap) / halfHeight))

    Item {
        scale: face.fit

        Rays { id: rays; objectName: "CompleteEff"; visible: false; x: -360; y: -360; size: 720 }
        Plate {
            objectName: "Cabinet"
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
        Glyph { objectName: "Chest"; x: -520; y: -300; size: 110; source: "Art/Treasure/chest" }
        Glyph { objectName: "Moneybag"; x: 410; y: -300; size: 110; source: "UI/Room/moneybag" }
    }
}
