import QtQuick
import Coral.Kit

// The rankings: the tabs on the left, the list on the right, yesterday's place and reward below, the help on top.
Dialog {
    id: screen
    title: "排行榜"
    panelWidth: 1560; panelHeight: 900

    Item {
        objectName: "Rank"
        anchors.fill: parent

        Column {
            id: tabs
            objectName: "toggleRank"
            spacing: 20
            ToggleGroup {}
            Tab { objectName: "ToggleGold"; text: "金币榜"; isOn: true }
            Tab { objectName: "ToggleBomb"; text: "弹头榜" }
        }
        RoundIconButton {
            objectName: "BtnHelp"
            source: "UI/Icon/Hall/question"; text: "说明"; kind: Theme.orb
            anchors { horizontalCenter: tabs.horizontalCenter; bottom: parent.bottom; bottomMargin: 150 }
        }

        Well {
            objectName: "imgMid"
            anchors { fill: parent; leftMargin: tabs.width + 28; bottomMargin: 110 }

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
                        Picture {
                            objectName: "imgRank"
                            x: 24; width: 96; height: 96
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Label {
                            objectName: "txtRank"
                            x: 24; width: 96
                            anchors.verticalCenter: parent.verticalCenter
                            align: Text.AlignHCenter; size: Theme.heading; color: Theme.textGold; fit: true
                        }
                        Picture {
                            objectName: "imgHead"
                            x: 150; width: 96; height: 96
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Label {
                            objectName: "txtName"
                            x: 266; y: 14; width: 400
                            size: Theme.large; fit: true
                        }
                        Label {
                            objectName: "txtLevel"
                            x: 266; y: 66
                            size: Theme.small; color: Theme.textSoft
                        }
                        Picture {
                            objectName: "imgGold"
                            width: 130; height: 130; mode: Picture.Fit
                            x: cell.width - 460
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Label {
                            objectName: "txtGold"
                            x: cell.width - 340; width: 310
                            anchors.verticalCenter: parent.verticalCenter
                            size: Theme.large; color: Theme.textGold; fit: true
                        }
                    }
                }
            }
        }

        Item {
            anchors { left: parent.left; leftMargin: tabs.width + 28; right: parent.right; bottom: parent.bottom }
            height: 88
            Label { objectName: "TxtMyRank"; anchors.verticalCenter: parent.verticalCenter; size: Theme.large }
            Button {
                objectName: "BtnGetAward"
                text: "领取奖励"
                visible: false
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            }
            Label {
                objectName: "TipsFont"
                text: "昨日未进入奖励名次，继续加油！"
                visible: false
                color: Theme.textSoft
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            }
            Label {
                objectName: "GetTipsFont"
                text: "昨日奖励已领取"
                visible: false
                color: Theme.textGreen
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            }
        }
    }

    // On the screen itself rather than in the panel, so that it covers the panel's title and close button too.
    Item {
        objectName: "ExplainUI"
        parent: screen
        visible: false
        anchors.fill: parent
        Node.blocksPointer: true
        Behaviour { type: "PopUpPanel"; property string closeName: "btnCloseHelp" }

        Scrim {}
        PanelFrame {
            anchors.centerIn: parent
            width: 1100; height: 700
            title: "排行榜说明"
            closeName: "btnCloseHelp"
            Well {
                id: page
                anchors.fill: parent
                ScrollView {
                    anchors { fill: parent; margins: Theme.margin }
                    Label {
                        objectName: "TextHelp"
                        width: page.width - 2 * Theme.margin
                        wrap: true; valign: Text.AlignTop; lineHeight: 1.5
                    }
                }
            }
        }
    }
}
