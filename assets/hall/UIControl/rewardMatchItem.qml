// A reward card of the prize match: the flag or the rank range, the reward, and who holds that place today.
import QtQuick
import Coral.Kit

Plate {
    width: 340
    height: 430
    radius: 24
    kind: Theme.card
    gloss: 0.2

    Picture { objectName: "imgRank"; anchors.horizontalCenter: parent.horizontalCenter; y: 14; width: 110; height: 110; source: "UI/Icon/Rank/flag_1" }
    Plate {
        objectName: "imgRankBg"
        visible: false
        anchors.horizontalCenter: parent.horizontalCenter; y: 40
        width: 220; height: 60; radius: 30; kind: Theme.purple
        Label { objectName: "txtRank"; anchors.centerIn: parent; size: Theme.normal }
    }
    Plate {
        anchors.horizontalCenter: parent.horizontalCenter; y: 136
        width: 150; height: 150; radius: 24; kind: Theme.slot
        Picture { objectName: "imgAward"; anchors.centerIn: parent; width: 120; height: 120; mode: Picture.Fit }
        Label { objectName: "txtAward"; anchors { right: parent.right; rightMargin: 8; bottom: parent.bottom } size: Theme.small; color: Theme.textGold }
    }
    Label { objectName: "txtName"; anchors.horizontalCenter: parent.horizontalCenter; y: 306; width: 270; align: Text.AlignHCenter; elide: true; size: Theme.small }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter; y: 360
        spacing: 8
        Label { text: "积分"; size: Theme.small; color: Theme.textSoft }
        Label { objectName: "txtScore"; size: Theme.small; color: Theme.textGold }
    }
}
