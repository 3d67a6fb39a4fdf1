import QtQuick
import Coral.Kit

// The guild's hall: its details and conditions on the left, its members on the right.
Dialog {
    title: "公会大厅"
    panelName: "Content_GuildLobby"; closeName: "CloseButton"
    panelWidth: 1720; panelHeight: 940

    component Field: Row {
        property alias caption: caption.text
        spacing: 10
        // Centred on its value, which may be set in a larger size.
        Label { id: caption; color: Theme.textSoft; size: Theme.small; anchors.verticalCenter: parent.verticalCenter }
    }

    Item {
        objectName: "Details"
        width: 560; anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        Well {
            objectName: "Details"
            width: parent.width; height: 300
            Picture {
                objectName: "Badge"; x: 24; y: 30; width: 150; height: 150
                Plate {
                    objectName: "Level"
                    width: 110; height: 44; radius: 22; kind: Theme.gold
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 12 }
                    Label { objectName: "Font"; anchors.centerIn: parent; size: Theme.small; outline: "#8a4b00" }
                }
            }
            Column {
                x: 196; y: 34; spacing: 22
                Item { objectName: "GuildName"; width: 340; height: 50; Label { objectName: "Text"; width: 340; size: Theme.large; fit: true } }
                Field { objectName: "ID"; caption: "公会ID:"; Label { objectName: "Text"; size: Theme.small } }
                Field { objectName: "PlayerName"; caption: "会长:"; Label { objectName: "Text"; size: Theme.small; width: 250; elide: true } }
            }
        }
        Well {
            objectName: "Condition"
            width: parent.width; anchors { top: parent.top; topMargin: 316; bottom: parent.bottom }
            Row {
                objectName: "Condition"
                x: 24; y: 20; spacing: 40
                Label { objectName: "Level"; size: Theme.small }
                Label { objectName: "VIP"; size: Theme.small }
            }
            Toggle { objectName: "Toggle"; x: 20; y: 70; text: "无需审核直接加入"; textSize: Theme.small }
            Plate {
                objectName: "Declaration"
                kind: Theme.slot
                x: 20; y: 160; width: parent.width - 40; height: 190
                Label { objectName: "DeclarationFont"; x: 16; y: 12; width: parent.width - 32; height: 166; wrap: true; fit: true; size: Theme.small; valign: Text.AlignTop }
            }
            Button { objectName: "ButtonExit"; text: "退出公会"; kind: Theme.red; x: 20; anchors { bottom: parent.bottom; bottomMargin: 20 } }
        }
        Button { objectName: "ButtonGuildSettin"; text: "公会设置"; kind: Theme.blue; width: 220; x: 316; y: 196 }
    }

    Item {
        objectName: "List"
        anchors { left: parent.left; leftMargin: 580; right: parent.right; top: parent.top; bottom: parent.bottom }
        Well {
            anchors { fill: parent; bottomMargin: 104 }
            ScrollView {
                objectName: "ScrollView"
                anchors { fill: parent; margins: Theme.gap }
                RecyclingList {
                    objectName: "content"
                    Card {
                        width: 1020; height: 120
                        Item {
                            x: 20; width: 84; height: 84; anchors.verticalCenter: parent.verticalCenter
                            Glyph { objectName: "duty_0"; source: "UI/Icon/Hall/crown"; size: 56; anchors.centerIn: parent }
                            Glyph { objectName: "duty_1"; source: "UI/Icon/Hall/star"; size: 56; anchors.centerIn: parent }
                            Glyph { objectName: "duty_2"; source: "UI/Icon/Hall/fish"; size: 56; anchors.centerIn: parent }
                        }
                        Picture { objectName: "imgHead"; x: 120; width: 92; height: 92; anchors.verticalCenter: parent.verticalCenter }
                        Label { objectName: "txtName"; x: 236; width: 330; elide: true; anchors.verticalCenter: parent.verticalCenter }
                        Label { objectName: "txtLevel"; x: 590; color: Theme.textGold; anchors.verticalCenter: parent.verticalCenter }
                        Label { objectName: "txtVip"; x: 720; color: Theme.textGold; anchors.verticalCenter: parent.verticalCenter }
                        Label { objectName: "txtTime"; x: 840; size: Theme.small; color: Theme.textSoft; anchors.verticalCenter: parent.verticalCenter }
                    }
                }
            }
        }
        Field {
            objectName: "NumberPersons"; caption: "人数:"
            anchors { left: parent.left; bottom: parent.bottom; bottomMargin: 26 }
            Label { objectName: "Text" }
        }
        Button { objectName: "ButtonMembers"; text: "成员管理"; kind: Theme.blue; anchors { right: parent.right; bottom: parent.bottom } }
    }
}
