// The player's result of a world boss's kill.
import QtQuick
import Coral.Kit

Dialog {
    title: "击杀奖励"
    panelWidth: 1100
    panelHeight: 760

    Rays { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -120 } size: 700; opacity: 0.7 }
    Item {
        objectName: "BossIcon"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
        width: 460; height: 300
        Picture { objectName: "Boss1"; visible: false; anchors.fill: parent; mode: Picture.Fit; source: "UI/HandBook/Boss_World_1" }
        Picture { objectName: "Boss2"; visible: false; anchors.fill: parent; mode: Picture.Fit; source: "UI/HandBook/Boss_World_2" }
        Picture { objectName: "Boss3"; visible: false; anchors.fill: parent; mode: Picture.Fit; source: "UI/HandBook/Boss_World_3" }
    }
    Plate {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 320 }
        width: 900; height: 100; radius: 50; kind: Theme.well
        Glyph { x: 24; anchors.verticalCenter: parent.verticalCenter; size: 70; source: "UI/Icon/Item/Ico_Common_Gold_00" }
        Label { objectName: "TextGold"; anchors.centerIn: parent; anchors.horizontalCenterOffset: 30; size: Theme.heading; color: Theme.textGold }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 450 }
        spacing: 16
        Picture { objectName: "IconAward"; width: 100; height: 100; mode: Picture.Fit }
        Label { objectName: "TextAward"; anchors.verticalCenter: parent.verticalCenter; size: Theme.heading }
    }
}
