import QtQuick
import Coral.Kit

// The gifts on the left, each an entry tagged "giftsItem" whose name ends in its gift's number from 0; the balance,
// the total, the receiver and the buttons on the right; the record of sent gifts over it all.
Dialog {
    id: screen
    objectName: "GiveGifts"
    title: "赠送礼物"
    panelWidth: 1700
    panelHeight: 920

    Well {
        id: shelf
        width: 1000; height: parent.height
        Grid {
            anchors.centerIn: parent
            columns: 3
            columnSpacing: 22
            rowSpacing: 22
            Plate {
                objectName: "GiftsEntry_0"
                Node.tag: "giftsItem"
                kind: Theme.slot
                width: 300; height: 340
                PictureButton { objectName: "Icon"; width: 150; height: 150; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 16 } }
                Label { y: 170; width: parent.width; text: "玫瑰"; size: Theme.normal; outline: Theme.outline; align: Text.AlignHCenter }
                InputField { objectName: "InputAmount"; x: 40; y: 214; width: 220; height: 60; size: Theme.normal; digitsOnly: true; align: Text.AlignHCenter; placeholder: "数量" }
                Item {
                    objectName: "btnGive"
                    x: 30; y: 284; width: 240; height: 44
                    Row {
                        anchors.centerIn: parent
                        spacing: 6
                        Glyph { objectName: "GoldIcon"; size: 40 }
                        Label { objectName: "Font"; size: Theme.normal; color: Theme.textGold; outline: Theme.outline; anchors.verticalCenter: parent.verticalCenter }
                    }
                }
            }
            Plate {
                objectName: "GiftsEntry_1"
                Node.tag: "giftsItem"
                kind: Theme.slot
                width: 300; height: 340
                PictureButton { objectName: "Icon"; width: 150; height: 150; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 16 } }
                Label { y: 170; width: parent.width; text: "蛋糕"; size: Theme.normal; outline: Theme.outline; align: Text.AlignHCenter }
                InputField { objectName: "InputAmount"; x: 40; y: 214; width: 220; height: 60; size: Theme.normal; digitsOnly: true; align: Text.AlignHCenter; placeholder: "数量" }
                Item {
                    objectName: "btnGive"
                    x: 30; y: 284; width: 240; height: 44
                    Row {
                        anchors.centerIn: parent
                        spacing: 6
                        Glyph { objectName: "GoldIcon"; size: 40 }
                        Label { objectName: "Font"; size: Theme.normal; color: Theme.textGold; outline: Theme.outline; anchors.verticalCenter: parent.verticalCenter }
                    }
                }
            }
            Plate {
                objectName: "GiftsEntry_2"
                Node.tag: "giftsItem"
                kind: Theme.slot
                width: 300; height: 340
                PictureButton { objectName: "Icon"; width: 150; height: 150; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 16 } }
                Label { y: 170; width: parent.width; text: "钻戒"; size: Theme.normal; outline: Theme.outline; align: Text.AlignHCenter }
                InputField { objectName: "InputAmount"; x: 40; y: 214; width: 220; height: 60; size: Theme.normal; digitsOnly: true; align: Text.AlignHCenter; placeholder: "数量" }
                Item {
                    objectName: "btnGive"
                    x: 30; y: 284; width: 240; height: 44
                    Row {
                        anchors.centerIn: parent
                        spacing: 6
                        Glyph { objectName: "GoldIcon"; size: 40 }
                        Label { objectName: "Font"; size: Theme.normal; color: Theme.textGold; outline: Theme.outline; anchors.verticalCenter: parent.verticalCenter }
                    }
                }
            }
            Plate {
                objectName: "GiftsEntry_3"
                Node.tag: "giftsItem"
                kind: Theme.slot
                width: 300; height: 340
                PictureButton { objectName: "Icon"; width: 150; height: 150; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 16 } }
                Label { y: 170; width: parent.width; text: "跑车"; size: Theme.normal; outline: Theme.outline; align: Text.AlignHCenter }
                InputField { objectName: "InputAmount"; x: 40; y: 214; width: 220; height: 60; size: Theme.normal; digitsOnly: true; align: Text.AlignHCenter; placeholder: "数量" }
                Item {
                    objectName: "btnGive"
                    x: 30; y: 284; width: 240; height: 44
                    Row {
                        anchors.centerIn: parent
                        spacing: 6
                        Glyph { objectName: "GoldIcon"; size: 40 }
                        Label { objectName: "Font"; size: Theme.normal; color: Theme.textGold; outline: Theme.outline; anchors.verticalCenter: parent.verticalCenter }
                    }
                }
            }
            Plate {
                objectName: "GiftsEntry_4"
                Node.tag: "giftsItem"
                kind: Theme.slot
                width: 300; height: 340
                PictureButton { objectName: "Icon"; width: 150; height: 150; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 16 } }
                Label { y: 170; width: parent.width; text: "游艇"; size: Theme.normal; outline: Theme.outline; align: Text.AlignHCenter }
                InputField { objectName: "InputAmount"; x: 40; y: 214; width: 220; height: 60; size: Theme.normal; digitsOnly: true; align: Text.AlignHCenter; placeholder: "数量" }
                Item {
                    objectName: "btnGive"
                    x: 30; y: 284; width: 240; height: 44
                    Row {
                        anchors.centerIn: parent
                        spacing: 6
                        Glyph { objectName: "GoldIcon"; size: 40 }
                        Label { objectName: "Font"; size: Theme.normal; color: Theme.textGold; outline: Theme.outline; anchors.verticalCenter: parent.verticalCenter }
                    }
                }
            }
            Plate {
                objectName: "GiftsEntry_5"
                Node.tag: "giftsItem"
                kind: Theme.slot
                width: 300; height: 340
                PictureButton { objectName: "Icon"; width: 150; height: 150; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 16 } }
                Label { y: 170; width: parent.width; text: "城堡"; size: Theme.normal; outline: Theme.outline; align: Text.AlignHCenter }
                InputField { objectName: "InputAmount"; x: 40; y: 214; width: 220; height: 60; size: Theme.normal; digitsOnly: true; align: Text.AlignHCenter; placeholder: "数量" }
                Item {
                    objectName: "btnGive"
                    x: 30; y: 284; width: 240; height: 44
                    Row {
                        anchors.centerIn: parent
                        spacing: 6
                        Glyph { objectName: "GoldIcon"; size: 40 }
                        Label { objectName: "Font"; size: Theme.normal; color: Theme.textGold; outline: Theme.outline; anchors.verticalCenter: parent.verticalCenter }
                    }
                }
            }
        }
    }

    Item {
        objectName: "ActiveArea"
        anchors { left: shelf.right; leftMargin: 30; right: parent.right; top: parent.top; bottom: parent.bottom }

        Column {
            width: parent.width
            spacing: 24
            Plate {
                objectName: "Balance"
                kind: Theme.slot; width: parent.width; height: 100
                Label { x: 24; text: "我的金币："; size: Theme.large; outline: Theme.outline; anchors.verticalCenter: parent.verticalCenter }
                Glyph { x: 200; size: 56; source: "UI/Icon/Item/Ico_Common_Gold_00"; anchors.verticalCenter: parent.verticalCenter }
                Label { objectName: "Font"; x: 270; width: parent.width - x - 24; size: Theme.large; color: Theme.textGold; outline: Theme.outline; fit: true; anchors.verticalCenter: parent.verticalCenter }
            }
            Plate {
                objectName: "Total"
                kind: Theme.slot; width: parent.width; height: 100
                Label { x: 24; text: "礼物总价："; size: Theme.large; outline: Theme.outline; anchors.verticalCenter: parent.verticalCenter }
                // A large total shrinks short of the clear button.
                Label { objectName: "Font"; x: 200; width: parent.width - x - 176; size: Theme.large; color: Theme.textGold; outline: Theme.outline; fit: true; anchors.verticalCenter: parent.verticalCenter }
                Button {
                    objectName: "btnEmpty"
                    width: 150; height: 80; text: "清空"; kind: Theme.blue
                    anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                }
            }
            Item {
                objectName: "PlayerID"
                width: parent.width; height: Theme.touch
                InputField { objectName: "InputField"; width: parent.width - 200; height: Theme.touch; digitsOnly: true; characterLimit: 10; placeholder: "请输入赠送玩家ID" }
                Button { objectName: "btnInspect"; x: parent.width - 180; width: 180; height: Theme.touch; text: "检测"; kind: Theme.green }
            }
            Plate {
                objectName: "Inspect"
                visible: false
                kind: Theme.slot; width: parent.width; height: 90
                Label { x: 24; text: "接收人："; size: Theme.large; outline: Theme.outline; anchors.verticalCenter: parent.verticalCenter }
                Label { objectName: "Name"; x: 160; width: parent.width - 270; size: Theme.large; color: Theme.textGreen; outline: Theme.outline; elide: true; anchors.verticalCenter: parent.verticalCenter }
                RoundIconButton {
                    objectName: "btnClose"
                    size: 64; source: "UI/Icon/Hall/cross"; kind: Theme.red
                    anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
                }
            }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: 30
            Button { objectName: "btnRecord"; width: 240; height: 100; text: "赠送记录"; kind: Theme.blue }
            Button { objectName: "btnGives"; width: 240; height: 100; text: "赠送" }
        }
    }

    // On the screen itself rather than in the panel, so that it covers the panel's title and close button too.
    Item {
        objectName: "PresentRecordUI"
        parent: screen
        visible: false
        anchors.fill: parent
        Behaviour { type: "PopUpPanel"; property string closeName: "PresentRecord/btnClose" }
        Scrim {}
        PanelFrame {
            objectName: "PresentRecord"
            Node.blocksPointer: true
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 30
            width: 1500; height: 740
            title: "赠送记录"
            closeName: "btnClose"
            TableHeader {
                width: parent.width
                texts: ["时间", "接收人", "金额", "状态", ""]
                weights: [2.2, 2.6, 1.6, 1.2, 1.2]
            }
            Well {
                anchors { fill: parent; topMargin: 76 }
                ScrollView {
                    objectName: "scrollRectView"
                    emptyText: "暂无记录"
                    anchors { fill: parent; margins: Theme.gap }
                    RecyclingList {
                        objectName: "content"
                        spacing: 10
                        Card {
                            id: cell
                            height: 90
                            readonly property real unit: width / 8.8
                            Label { objectName: "txtTime"; width: cell.unit * 2.2; height: parent.height; size: Theme.small; align: Text.AlignHCenter; fit: true }
                            Label { objectName: "txtPlayer"; x: cell.unit * 2.2; width: cell.unit * 2.6; height: parent.height; size: Theme.normal; align: Text.AlignHCenter; elide: true }
                            Row {
                                x: cell.unit * 4.8; width: cell.unit * 1.6; height: parent.height
                                spacing: 6
                                Glyph { objectName: "imgIcon"; size: 48; anchors.verticalCenter: parent.verticalCenter }
                                Label { objectName: "txtMoney"; size: Theme.normal; color: Theme.textGold; outline: Theme.outline; anchors.verticalCenter: parent.verticalCenter }
                            }
                            Label { objectName: "txtStatus"; x: cell.unit * 6.4; width: cell.unit * 1.2; height: parent.height; size: Theme.normal; align: Text.AlignHCenter }
                            Button {
                                objectName: "btnRecall"
                                visible: false
                                x: cell.unit * 7.6 + 6; width: cell.unit * 1.2 - 12; height: 70; text: "撤回"; kind: Theme.red; textSize: Theme.normal
                                anchors.verticalCenter: parent.verticalCenter
                            }
                        }
                    }
                }
            }
        }
    }
}
