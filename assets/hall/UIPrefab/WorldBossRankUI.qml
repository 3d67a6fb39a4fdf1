// The world boss's damage ranking.
import QtQuick
import Coral.Kit

Dialog {
    title: "伤害排行"
    panelWidth: 1500
    panelHeight: 900

    TableHeader {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        texts: ["排名", "玩家", "伤害", "奖励", "加成"]
        weights: [1.2, 3, 2, 2, 1.3]
    }
    Well {
        anchors { left: parent.left; right: parent.right; top: header.bottom; topMargin: Theme.gap; bottom: parent.bottom }
        // Before the boss's first hit the ranking has no rows.
        Label { objectName: "txtEmpty"; visible: false; anchors.centerIn: parent; text: "暂无排行"; color: Theme.textSoft; size: Theme.large }
        ScrollView {
            anchors { fill: parent; margins: Theme.gap }
            RecyclingList {
                objectName: "content"
                spacing: 12
                Card {
                    height: 120
                    Picture { objectName: "imgRank"; x: 40; width: 96; height: 96; anchors.verticalCenter: parent.verticalCenter }
                    Label { objectName: "txtRank"; x: 40; width: 96; anchors.verticalCenter: parent.verticalCenter; align: Text.AlignHCenter; size: Theme.heading; color: Theme.textGold; fit: true }
                    Plate {
                        x: 210; width: 100; height: 100; radius: 50; kind: Theme.slot
                        anchors.verticalCenter: parent.verticalCenter
                        Picture { objectName: "imgHead"; anchors { fill: parent; margins: 6 } mode: Picture.Fit }
                    }
                    Label { objectName: "txtName"; x: 330; width: 280; anchors.verticalCenter: parent.verticalCenter; elide: true; size: Theme.normal }
                    Label { objectName: "txtGold"; x: 660; width: 250; anchors.verticalCenter: parent.verticalCenter; size: Theme.normal; color: Theme.textGold }
                    Picture { objectName: "imgAward"; x: 940; width: 84; height: 84; anchors.verticalCenter: parent.verticalCenter; mode: Picture.Fit }
                    Label { objectName: "txtAward"; x: 1034; anchors.verticalCenter: parent.verticalCenter; size: Theme.normal }
                    Label { objectName: "txtAddition"; x: 1180; anchors.verticalCenter: parent.verticalCenter; size: Theme.large }
                    Plate {
                        objectName: "rectKillFlag"
                        visible: false
                        x: parent.width - 130; width: 110; height: 50; radius: 25; kind: Theme.red
                        anchors.verticalCenter: parent.verticalCenter
                        Label { anchors.centerIn: parent; text: "击杀"; size: Theme.small }
                    }
                }
            }
        }
    }
}
