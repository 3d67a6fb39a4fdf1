import QtQuick
import Coral.Kit

Dialog {
    title: "个人信息"
    panelWidth: 1400
    panelHeight: 860

    component Caption: Label { size: Theme.large; color: Theme.textSoft }
    component BindButton: Button { width: 380; height: 100; kind: Theme.blue; textSize: Theme.large }

    Item {
        objectName: "rectPlayerInfo"
        anchors.fill: parent

        Well {
            id: card
            width: parent.width
            height: 440

            Plate {
                id: headPlate
                x: 50
                y: 36
                width: 240
                height: 240
                radius: 120
                kind: Theme.orb
                edgeWidth: 6
                edgeColor: "#ffe9b0"
                Picture { objectName: "imgCurHead"; anchors { fill: parent; margins: 14 } source: "UI/Icon/Head/head_00" }
            }
            Button {
                objectName: "btnChangeHead"
                anchors.horizontalCenter: headPlate.horizontalCenter
                y: 300
                width: 240
                text: "更换头像"
                kind: Theme.green
            }

            Column {
                x: 360
                y: 40
                spacing: 28

                Row {
                    spacing: 24
                    height: Theme.touch
                    Caption { text: "昵称"; anchors.verticalCenter: parent.verticalCenter }
                    Label { objectName: "txtName"; anchors.verticalCenter: parent.verticalCenter; size: Theme.heading; width: 520; elide: true }
                    InputField {
                        objectName: "inputSettingName"
                        visible: false
                        width: 520
                        height: Theme.touch
                        placeholder: "输入昵称（6个汉字内）"
                        characterLimit: 12
                    }
                    Plate {
                        objectName: "vipPill"
                        anchors.verticalCenter: parent.verticalCenter
                        // Grows with a long level up to the room the row has, and shrinks the text beyond it.
                        width: Math.min(Math.max(150, vipLevel.implicitWidth + 32), 240)
                        height: 60
                        radius: 30
                        kind: Theme.gold
                        Label { id: vipLevel; objectName: "txtVIPLevel"; anchors.centerIn: parent; width: parent.width - 24; align: Text.AlignHCenter; fit: true; size: Theme.large; outline: Theme.gold.outline }
                    }
                }
                Row {
                    spacing: 24
                    height: Theme.touch
                    Caption { text: "I D"; anchors.verticalCenter: parent.verticalCenter }
                    Label { objectName: "txtUserID"; anchors.verticalCenter: parent.verticalCenter; size: Theme.heading; width: 300 }
                    Button { objectName: "btnCopy"; text: "复制"; width: 180; kind: Theme.blue }
                }
                Row {
                    spacing: 24
                    height: Theme.touch
                    Caption { text: "等级"; anchors.verticalCenter: parent.verticalCenter }
                    Label { objectName: "txtLevel"; anchors.verticalCenter: parent.verticalCenter; size: Theme.heading; width: Math.max(90, Math.min(implicitWidth, 170)); fit: true }
                    Plate {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 560
                        height: 48
                        radius: 24
                        kind: Theme.field
                        Plate {
                            objectName: "fill"
                            anchors { fill: parent; margins: 4 }
                            radius: 20
                            kind: Theme.green
                            fillMethod: Picture.Horizontal
                            fillAmount: 0
                        }
                        Label { objectName: "txtExpCount"; anchors.centerIn: parent; size: Theme.small }
                    }
                }
            }
        }

        // The account's bindings, in a well of their own under the card.
        Well {
            anchors { left: parent.left; right: parent.right; top: card.bottom; topMargin: 20; bottom: parent.bottom }
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: card.height + 44
            text: "账号绑定"
            size: Theme.large
            color: Theme.textGold
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
            spacing: 40
            BindButton { objectName: "btnTel"; textName: "txtTel"; text: "绑定手机号"; kind: Theme.gold }
            BindButton { objectName: "btnWeiXin"; textName: "txtWeiXin"; text: "绑定微信"; kind: Theme.green }
            BindButton { objectName: "btnFacility"; textName: "txtFacility"; text: "绑定设备号" }
        }
    }

    Item {
        objectName: "rectSettingHead"
        visible: false
        anchors.fill: parent

        Well {
            width: parent.width
            height: 560

            Grid {
                anchors.centerIn: parent
                columns: 6
                spacing: 30

                Repeater {
                    model: 12
                    Item {
                        required property int index
                        objectName: "item" + index
                        width: 180
                        height: 180

                        BareToggle {
                            id: choice
                            objectName: "togHead"
                            anchors.fill: parent
                            Plate {
                                anchors.fill: parent
                                radius: 90
                                kind: Theme.orb
                                edgeWidth: choice.isOn ? 10 : 3
                                edgeColor: choice.isOn ? Theme.textGold : "#7fd4ff"
                            }
                            Picture { objectName: "imgHead"; anchors { fill: parent; margins: 16 } source: "UI/Icon/Head/head_00" }
                        }
                    }
                }
            }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 }
            spacing: 100
            Button { objectName: "btnReturnBack"; width: 300; height: 100; text: "返回"; kind: Theme.blue }
            Button { objectName: "btnSureSettingHead"; width: 300; height: 100; text: "确定" }
        }
    }
}
