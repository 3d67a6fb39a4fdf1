// The world boss's schedule: the boss to come, the count-down to it, and what it brings.
import QtQuick
import Coral.Kit

Dialog {
    title: "世界BOSS"
    panelWidth: 1300
    panelHeight: 820

    Well {
        id: portrait
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: 520
        Rays { anchors.centerIn: parent; size: 560; opacity: 0.6 }
        Item {
            objectName: "BossIcon"
            anchors { fill: parent; margins: 30 }
            Picture { objectName: "Boss1"; anchors.fill: parent; mode: Picture.Fit; source: "UI/HandBook/Boss_World_1" }
            Picture { objectName: "Boss2"; visible: false; anchors.fill: parent; mode: Picture.Fit; source: "UI/HandBook/Boss_World_2" }
            Picture { objectName: "Boss3"; visible: false; anchors.fill: parent; mode: Picture.Fit; source: "UI/HandBook/Boss_World_3" }
        }
    }
    Column {
        anchors { left: portrait.right; leftMargin: Theme.margin; right: parent.right; top: parent.top }
        spacing: 26
        Plate {
            width: parent.width; height: 110; radius: 55; kind: Theme.orange
            Label { x: 36; anchors.verticalCenter: parent.verticalCenter; text: "距离下次出现"; size: Theme.normal }
            Label { objectName: "TextTime"; anchors { right: parent.right; rightMargin: 40; verticalCenter: parent.verticalCenter } text: "00:00:00"; size: Theme.huge; color: Theme.textGold }
        }
        Column {
            objectName: "TextBossDesc"
            width: parent.width
            spacing: 18
            Label { objectName: "Desc1"; width: parent.width; wrap: true; size: Theme.normal }
            Label { objectName: "Desc2"; width: parent.width; wrap: true; size: Theme.normal }
            Label { objectName: "Desc3"; width: parent.width; wrap: true; size: Theme.normal; color: Theme.textGold }
        }
    }
    Button {
        objectName: "BtnRank"
        text: "伤害排行"
        width: 300; height: 100; textSize: Theme.large
        anchors { right: parent.right; bottom: parent.bottom }
    }
}
