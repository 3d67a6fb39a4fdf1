import QtQuick
import Coral.Kit

// The chairman's member list: a check box on each member but the chairman, and the removal of those checked.
Dialog {
    title: "成员管理"
    panelName: "Content_GuildMemberManagement"; closeName: "CloseButton"
    panelWidth: 1500; panelHeight: 900

    Item {
        objectName: "List"
        anchors.fill: parent
        Well {
            anchors { fill: parent; bottomMargin: 104 }
            ScrollView {
                objectName: "ScrollView"
                anchors { fill: parent; margins: Theme.gap }
                RecyclingList {
                    objectName: "content"
                    Card {
                        width: 1360; height: 120
                        Item {
                            x: 20; width: 84; height: 84; anchors.verticalCenter: parent.verticalCenter
                            Glyph { objectName: "duty_0"; source: "UI/Icon/Hall/crown"; size: 56; anchors.centerIn: parent }
                            Glyph { objectName: "duty_1"; source: "UI/Icon/Hall/star"; size: 56; anchors.centerIn: parent }
                            Glyph { objectName: "duty_2"; source: "UI/Icon/Hall/fish"; size: 56; anchors.centerIn: parent }
                        }
                        Picture { objectName: "imgHead"; x: 120; width: 92; height: 92; anchors.verticalCenter: parent.verticalCenter }
                        Label { objectName: "txtName"; x: 236; width: 330; elide: true; anchors.verticalCenter: parent.verticalCenter }
                        Row {
                            x: 590; spacing: 8; anchors.verticalCenter: parent.verticalCenter
                            Label { text: "ID:"; size: Theme.small; color: Theme.textSoft; anchors.verticalCenter: parent.verticalCenter }
                            Label { objectName: "txtId"; size: Theme.small }
                        }
                        Label { objectName: "txtVip"; x: 800; color: Theme.textGold; anchors.verticalCenter: parent.verticalCenter }
                        Label { objectName: "txtGold"; visible: false }
                        Label { objectName: "txtTime"; x: 930; size: Theme.small; color: Theme.textSoft; anchors.verticalCenter: parent.verticalCenter }
                        BareToggle {
                            objectName: "togSelect"
                            width: 84; height: 84
                            anchors { right: parent.right; rightMargin: 30; verticalCenter: parent.verticalCenter }
                            Plate { anchors.fill: parent; radius: 16; kind: Theme.slot }
                            Glyph { objectName: "imgSelect"; source: "UI/Icon/Hall/check"; size: 60; anchors.centerIn: parent }
                        }
                    }
                }
            }
        }
        Row {
            objectName: "NumberPersons"
            spacing: 10
            anchors { left: parent.left; bottom: parent.bottom; bottomMargin: 26 }
            Label { text: "人数:"; color: Theme.textSoft }
            Label { objectName: "Text" }
        }
        Row {
            spacing: Theme.gap
            anchors { right: parent.right; bottom: parent.bottom }
            Button { objectName: "ButtonMembers"; text: "任命"; kind: Theme.blue }
            Button { objectName: "ButtonKickOut"; text: "踢出公会"; kind: Theme.red }
        }
    }
}
