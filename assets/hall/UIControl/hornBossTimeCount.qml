// How long the horn boss stays: a banner with the minutes and seconds left.
import QtQuick
import Coral.Kit

Item {
    Plate {
        x: -210; y: -50; width: 420; height: 100
        kind: Theme.purple; radius: 50; edgeWidth: 3; gloss: 0.3
        Glyph { anchors { left: parent.left; leftMargin: 20; verticalCenter: parent.verticalCenter } size: 64; glyph: "🦄" }
        Label { anchors { left: parent.left; leftMargin: 100; verticalCenter: parent.verticalCenter } text: "离场"; size: Theme.normal; color: Theme.textSoft }
        Label { objectName: "Text"; anchors { right: parent.right; rightMargin: 36; verticalCenter: parent.verticalCenter } text: ""; size: Theme.heading; color: Theme.textGold }
    }
    Behaviour { type: "HornBossTimeCount" }
}
