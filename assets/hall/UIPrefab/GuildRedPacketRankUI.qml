import QtQuick
import Coral.Kit

// The members by the gold they grabbed, with the player's own place below.
Dialog {
    title: "红包排行"
    panelName: "Content_HonBaoRank"
    panelWidth: 1400; panelHeight: 900

    Item {
        objectName: "Content"
        anchors.fill: parent
        TableHeader {
            id: header
            width: parent.width
            texts: ["排名", "玩家", "抢到次数", "抢到金币"]
            weights: [1, 3, 1.4, 1.8]
        }
        Well {
            anchors { fill: parent; topMargin: header.height + 10; bottomMargin: 90 }
            ScrollView {
                objectName: "ScrollView"
                emptyText: "暂无记录"
                anchors { fill: parent; margins: Theme.gap }
                RecyclingList {
                    objectName: "content"
                    spacing: 12
                    Card {
                        id: cell
                        height: 110
                        Item {
                            width: cell.width / 7.2; height: parent.height
                            Picture { objectName: "imgRank"; width: 88; height: 88; anchors.centerIn: parent }
                            Label { objectName: "txtRank"; size: Theme.heading; color: Theme.textGold; anchors.centerIn: parent }
                        }
                        Picture { objectName: "imgHead"; x: cell.width / 7.2 + 20; width: 84; height: 84; anchors.verticalCenter: parent.verticalCenter }
                        Label { objectName: "txtName"; x: cell.width / 7.2 + 124; width: cell.width * 3 / 7.2 - 140; elide: true; anchors.verticalCenter: parent.verticalCenter }
                        Label { objectName: "txtGrabCount"; x: cell.width * 4 / 7.2; width: cell.width * 1.4 / 7.2; align: Text.AlignHCenter; anchors.verticalCenter: parent.verticalCenter }
                        Row {
                            x: cell.width * 5.4 / 7.2 + 20; spacing: 10
                            anchors.verticalCenter: parent.verticalCenter
                            Picture { source: "UI/Icon/Item/Ico_Common_Gold_00"; width: 48; height: 48; anchors.verticalCenter: parent.verticalCenter }
                            Label { objectName: "txtTotalGrab"; width: cell.width * 1.8 / 7.2 - 90; fit: true; color: Theme.textGold; anchors.verticalCenter: parent.verticalCenter }
                        }
                    }
                }
            }
        }
        Row {
            objectName: "MyData"
            spacing: 120
            anchors { left: parent.left; leftMargin: 20; bottom: parent.bottom; bottomMargin: 14 }
            Label { objectName: "MyRank"; size: Theme.large }
            Label { objectName: "MyBonus"; size: Theme.large; color: Theme.textGold }
        }
    }
}
