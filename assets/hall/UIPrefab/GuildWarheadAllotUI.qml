import QtQuick
import Coral.Kit

// The member who receives the item: found in the list or by a typed user id.
Dialog {
    title: "选择成员"
    panelName: "Content_WarheadAllot"
    panelWidth: 1300; panelHeight: 900

    Row {
        id: search
        spacing: Theme.gap
        Label { text: "玩家ID："; size: Theme.large; anchors.verticalCenter: parent.verticalCenter }
        InputField { objectName: "InputID"; width: 520; height: Theme.touch; digitsOnly: true; characterLimit: 10; placeholder: "输入玩家ID查找" }
        Button { objectName: "Search"; text: "搜索"; kind: Theme.blue; height: Theme.touch }
    }
    Well {
        anchors { fill: parent; topMargin: search.height + Theme.gap }
        ScrollView {
            objectName: "ScrollView"
            anchors { fill: parent; margins: Theme.gap }
            RecyclingList {
                objectName: "Content"
                spacing: 12
                Card {
                    height: 120
                    Picture { objectName: "imgHeadIcon"; x: 24; width: 92; height: 92; anchors.verticalCenter: parent.verticalCenter }
                    Label { objectName: "txtUserName"; x: 140; y: 14; width: 420; size: Theme.large; elide: true }
                    Row {
                        x: 140; y: 68; spacing: 8
                        Label { text: "ID:"; size: Theme.small; color: Theme.textSoft }
                        Label { objectName: "txtUserId"; size: Theme.small }
                    }
                    Label { objectName: "txtUserVIP"; x: 620; color: Theme.textGold; anchors.verticalCenter: parent.verticalCenter }
                    Button {
                        objectName: "btnChoose"; text: "分配"
                        anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter }
                    }
                }
            }
        }
    }
}
