import QtQuick
import Coral.Kit

// Those who applied to the guild, each with a refusal and an acceptance, and both for all of them.
Dialog {
    title: "入会申请"
    panelName: "Content_GuildMemberManagement"
    panelWidth: 1500; panelHeight: 900

    Item {
        objectName: "List"
        anchors.fill: parent
        Well {
            anchors { fill: parent; bottomMargin: 104 }
            ScrollView {
                objectName: "ScrollView"
                emptyText: "暂无记录"
                anchors { fill: parent; margins: Theme.gap }
                RecyclingList {
                    objectName: "content"
                    Card {
                        width: 1360; height: 120
                        Picture { objectName: "imgHead"; x: 24; width: 92; height: 92; anchors.verticalCenter: parent.verticalCenter }
                        Label { objectName: "txtName"; x: 140; width: 330; elide: true; anchors.verticalCenter: parent.verticalCenter }
                        Row {
                            x: 490; spacing: 8; anchors.verticalCenter: parent.verticalCenter
                            Label { text: "ID:"; size: Theme.small; color: Theme.textSoft }
                            Label { objectName: "txtID"; size: Theme.small }
                        }
                        Row {
                            x: 700; spacing: 8; anchors.verticalCenter: parent.verticalCenter
                            Label { text: "等级"; size: Theme.small; color: Theme.textSoft }
                            Label { objectName: "txtLevel"; size: Theme.small; color: Theme.textGold }
                        }
                        Row {
                            x: 850; spacing: 8; anchors.verticalCenter: parent.verticalCenter
                            Label { text: "VIP"; size: Theme.small; color: Theme.textSoft }
                            Label { objectName: "txtVip"; size: Theme.small; color: Theme.textGold }
                        }
                        Row {
                            spacing: Theme.gap
                            anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
                            Button { objectName: "btnDeny"; text: "拒绝"; kind: Theme.blue; width: 170 }
                            Button { objectName: "btnAgree"; text: "同意"; width: 170 }
                        }
                    }
                }
            }
        }
        Row {
            spacing: Theme.gap
            anchors { right: parent.right; bottom: parent.bottom }
            Button { objectName: "ButtonAllNo"; text: "全部拒绝"; kind: Theme.blue }
            Button { objectName: "ButtonAllYes"; text: "全部同意" }
        }
    }
}
