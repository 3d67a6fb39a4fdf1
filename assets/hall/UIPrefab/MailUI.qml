import QtQuick
import Coral.Kit

// The mailbox, with the popup of one mail above it.
Item {
    anchors.fill: parent

    Item {
        objectName: "Content_Mail"
        anchors.fill: parent

        // The panel shrinks whole, about the middle of the safe area, on a window too narrow for it.
        Dialog {
        title: "邮件"

        Item {
            objectName: "News"
            anchors.fill: parent

            Well {
                id: well
                anchors { fill: parent; bottomMargin: 110 }

                ScrollView {
                    objectName: "Scroll View"
                    anchors { fill: parent; margins: Theme.gap }

                    RecyclingList {
                        objectName: "Content"
                        spacing: 12

                        Card {
                            id: cell
                            height: 132

                            // Unfinished and finished mail look alike but for their colours and envelopes.
                            component Look: Item {
                                property bool finished
                                property color titleColor
                                property color textColor
                                anchors.fill: parent

                                Glyph {
                                    x: 24; size: 84; source: "UI/Icon/Hall/mail"; greyed: parent.finished
                                    anchors.verticalCenter: parent.verticalCenter
                                }
                                Label {
                                    objectName: "txtTitle"
                                    x: 128; y: 16; width: cell.width - 128 - 330
                                    size: Theme.large; color: parent.titleColor; elide: true
                                }
                                Label {
                                    objectName: "txtContent"
                                    x: 128; y: 72; width: cell.width - 128 - 330
                                    size: Theme.small; color: parent.textColor; elide: true
                                }
                                Label {
                                    objectName: "txtDate"
                                    x: cell.width - 220; y: 24; width: 196
                                    size: Theme.small; color: parent.textColor; align: Text.AlignRight
                                }
                                Label {
                                    objectName: "txtTime"
                                    x: cell.width - 220; y: 72; width: 196
                                    size: Theme.small; color: parent.textColor; align: Text.AlignRight
                                }
                            }

                            Look { objectName: "objState0"; titleColor: Theme.textGold; textColor: Theme.text }
                            Look {
                                objectName: "objState1"; visible: false
                                finished: true; titleColor: Theme.textSoft; textColor: Theme.textSoft
                            }
                            Glyph {
                                objectName: "objItem"
                                x: cell.width - 310; size: 72; source: "UI/Icon/Hall/gift"
                                anchors.verticalCenter: parent.verticalCenter
                            }
                        }
                    }
                }
                Label {
                    objectName: "NoMail"
                    visible: false
                    anchors.centerIn: parent
                    text: "邮箱里还没有邮件"
                    size: Theme.large
                    color: Theme.textSoft
                }
            }
            Button {
                objectName: "BtnDelete"
                text: "删除已读"
                kind: Theme.blue
                width: 280
                anchors { left: parent.left; bottom: parent.bottom }
            }
            Button {
                objectName: "BtnAllGet"
                text: "一键领取"
                width: 280
                anchors { right: parent.right; bottom: parent.bottom }
            }
        }

        // The exchange records have no content in the mailbox.
        Item { objectName: "ExchangeRecords"; visible: false; anchors.fill: parent }
        }

    Item {
        objectName: "MailPopup"
        visible: false
        anchors.fill: parent

        Scrim {}
        SafeCentre {
            PanelFrame {
                width: 1180; height: 780
                title: "邮件详情"
                closeName: "btnRelease"

                // Up to two lines above the letter; a longer title shrinks to them.
                Label {
                    objectName: "Title"
                    width: parent.width
                    height: 100
                    size: Theme.large; color: Theme.textGold; align: Text.AlignHCenter; wrap: true; fit: true
                }
                Well {
                    id: letter
                    anchors { fill: parent; topMargin: 110; bottomMargin: 330 }
                    ScrollView {
                        anchors { fill: parent; margins: Theme.gap }
                        Label {
                            objectName: "Content"
                            width: letter.width - 2 * Theme.gap
                            wrap: true; valign: Text.AlignTop
                        }
                    }
                }
                ScrollView {
                    objectName: "ScrollView"
                    horizontal: true
                    width: parent.width; height: 190
                    anchors { bottom: parent.bottom; bottomMargin: 120 }
                    Row {
                        objectName: "rectItems"
                        x: Math.max(0, (parent.width - width) / 2)
                        spacing: 40
                        Prefab {
                            name: "mailPrizeItem"
                            Item {
                                width: 140; height: 190
                                Plate {
                                    objectName: "Icon"
                                    kind: Theme.slot
                                    width: 140; height: 140
                                    Picture { objectName: "Icon"; anchors.centerIn: parent; width: 104; height: 104; mode: Picture.Fit }
                                }
                                Label {
                                    objectName: "Font"
                                    width: parent.width; y: 146
                                    align: Text.AlignHCenter; color: Theme.textGold; fit: true
                                }
                            }
                        }
                    }
                }
                Button {
                    objectName: "BtnDelete"
                    textName: "txtButton"
                    text: "确定"
                    width: 300
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                }
            }
        }
    }
}
}
