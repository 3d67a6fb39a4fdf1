// What the own horn-boss wheel paid: the gun value, the multiple and the boss, with the rewards in cells below.
import QtQuick
import Coral.Kit

Item {
    Rays { x: -450; y: -470; size: 900 }
    Plate {
        x: -520; y: -300; width: 1040; height: 600
        kind: Theme.panel; radius: 40; edgeWidth: 4
        TitlePlate { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -40 } text: "恭喜获得" }
        Label { objectName: "TextBossName"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 90 } text: ""; size: Theme.heading; color: Theme.textGold }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 160 }
            spacing: 60
            Row {
                spacing: 12
                Label { text: "炮值"; size: Theme.large; color: Theme.textSoft }
                Label { objectName: "TextGunValue"; text: ""; size: Theme.large }
            }
            Row {
                spacing: 12
                Label { text: "倍数"; size: Theme.large; color: Theme.textSoft }
                Label { objectName: "TextMultiple"; text: ""; size: Theme.large; color: Theme.textGold }
            }
        }
        Row {
            objectName: "rectGoods"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 110 }
            spacing: 110
        }
    }
    Behaviour { type: "HornBossResultShow" }
}
