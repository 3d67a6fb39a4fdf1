// How long the horn boss stays: a banner with the minutes and seconds left.
import QtQuick
import Coral.Kit

Item {
    Plate {
        x: -210; y: -50; width: 420; height: 100
        kind: Theme.purple; radius: 50; edgeWidth: 3; gloss: 0.3
        Picture { anchors { left: parent.left; leftMargin: 22; verticalCenter: parent.verticalCenter } width: 110; height: 80; mode: Picture.Fit; source: "UI/HandBook/Narwhal" }
        Label { anchors { left: parent.left; leftMargin: 140; verticalCenter: parent.verticalCenter } text: "离场"; size: Theme.normal; color: Theme.textSoft }
        Label { objectName: "Text"; anchors { right: parent.right; rightMargin: 36; verticalCenter: parent.verticalCenter } text: ""; size: Theme.heading; color: Theme.textGold }
    }
    Behaviour { type: "HornBossTimeCount" }
}
