import QtQuick
import Coral.Kit

// The big-win records. The cell's columns share the width as the header's do.
Dialog {
    id: screen
    title: "大奖记录"

    readonly property var weights: [3.6, 1.4, 1.4, 1.2, 2.2]
    readonly property real totalWeight: 9.8

    Item {
        objectName: "Rank"
        anchors.fill: parent

        TableHeader {
            id: header
            width: parent.width
            texts: ["玩家", "游戏", "奖项", "倍数", "获得金币"]
            weights: screen.weights
        }
        Well {
            objectName: "imgMid"
            anchors { fill: parent; topMargin: header.height + Theme.gap }

            ScrollView {
                objectName: "scrollRectView"
                emptyText: "暂无记录"
                anchors { fill: parent; margins: Theme.gap }

                RecyclingList {
                    objectName: "content"
                    spacing: 12

                    Card {
                        id: cell
                        height: 120
                        readonly property real unit: (width - 2 * Theme.gap) / screen.totalWeight

                        Item {
                            id: player
                            x: Theme.gap; width: cell.unit * screen.weights[0]; height: parent.height
                            Picture {
                                objectName: "imgHead"
                                x: 12; width: 96; height: 96
                                anchors.verticalCenter: parent.verticalCenter
                            }
                            Label {
                                objectName: "txtName"
                                x: 124; width: parent.width - 132
                                anchors.verticalCenter: parent.verticalCenter
                                fit: true
                            }
                        }
                        Picture {
                            objectName: "imgGameName"
                            width: 100; height: 100; mode: Picture.Fit
                            x: player.x + player.width + (cell.unit * screen.weights[1] - width) / 2
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Picture {
                            objectName: "imgPrizeType"
                            width: 100; height: 100; mode: Picture.Fit
                            x: player.x + player.width + cell.unit * screen.weights[1]
                               + (cell.unit * screen.weights[2] - width) / 2
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Label {
                            objectName: "txtMultiple"
                            x: player.x + player.width + cell.unit * (screen.weights[1] + screen.weights[2])
                            width: cell.unit * screen.weights[3]
                            anchors.verticalCenter: parent.verticalCenter
                            align: Text.AlignHCenter
                            size: Theme.large
                            color: Theme.textGold
                            fit: true
                        }
                        Label {
                            objectName: "txtGold"
                            x: parent.width - Theme.gap - width
                            width: cell.unit * screen.weights[4]
                            anchors.verticalCenter: parent.verticalCenter
                            align: Text.AlignHCenter
                            size: Theme.large
                            color: Theme.textGold
                            fit: true
                        }
                    }
                }
            }
        }
    }
}
