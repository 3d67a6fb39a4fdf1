import QtQuick
import Coral.Kit

// A real-goods prize: its picture on the left, its name and costs on the right.
Dialog {
    title: "实物兑换"
    panelWidth: 1200
    panelHeight: 720

    Plate {
        id: picture
        kind: Theme.slot
        width: 380; height: 380
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -50
        Glow { anchors.centerIn: parent; size: 360 }
        Picture { objectName: "imgItemIcon"; width: 280; height: 280; anchors.centerIn: parent }
    }
    Column {
        anchors { left: picture.right; leftMargin: 60; top: picture.top }
        spacing: 28
        Label { objectName: "txtDesc"; size: Theme.heading; color: Theme.textGold; outline: Theme.outline }
        Label { text: "兑换所需："; size: Theme.large; outline: Theme.outline }
        Column {
            objectName: "Condition"
            spacing: Theme.gap
            Plate {
                objectName: "cost1"
                kind: Theme.slot; width: 440; height: 90
                Label { x: 24; text: "奖券"; size: Theme.large; outline: Theme.outline; anchors.verticalCenter: parent.verticalCenter }
                Glyph { objectName: "imgCondition"; x: 120; size: 64; source: "UI/Icon/Item/Ico_Common_Ticket_00"; anchors.verticalCenter: parent.verticalCenter }
                Label { objectName: "txtCondition"; x: 200; size: Theme.large; color: Theme.textGold; outline: Theme.outline; anchors.verticalCenter: parent.verticalCenter }
            }
            Plate {
                objectName: "cost2"
                kind: Theme.slot; width: 440; height: 90
                Label { x: 24; text: "积分"; size: Theme.large; outline: Theme.outline; anchors.verticalCenter: parent.verticalCenter }
                Glyph { objectName: "imgCondition"; x: 120; size: 64; source: "UI/Icon/Item/Ico_Common_Integral_01"; anchors.verticalCenter: parent.verticalCenter }
                Label { objectName: "txtCondition"; x: 200; size: Theme.large; color: Theme.textGold; outline: Theme.outline; anchors.verticalCenter: parent.verticalCenter }
            }
        }
    }
    Button {
        objectName: "btnOK"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 320; height: 100
        text: "立即兑换"
    }
}
