import QtQuick
import Coral.Kit

// Pages on the left; the store, fetch and give pages share "Main", whose receiver row the code shows on the give page.
Dialog {
    title: "保险箱"
    panelWidth: 1600
    panelHeight: 920

    Column {
        id: pages
        objectName: "togGroup"
        spacing: 14
        ToggleGroup {}
        Tab { objectName: "togStore"; text: "存入"; isOn: true }
        Tab { objectName: "togFetch"; text: "取出" }
        Tab { objectName: "togSend"; text: "赠送" }
        Tab { objectName: "togLog"; text: "记录" }
        Tab { objectName: "togPassword"; text: "修改密码" }
    }

    Well {
        objectName: "Main"
        anchors { fill: parent; leftMargin: pages.width + 28 }

        Row {
            objectName: "Tapbutton"
            x: Theme.margin; y: Theme.margin
            spacing: Theme.gap
            ToggleGroup {}
            Tab { objectName: "togGold"; width: 250; text: "金币"; kindOff: Theme.purple; isOn: true }
            Tab { objectName: "togSilver"; width: 250; text: "白银弹头"; kindOff: Theme.purple }
            Tab { objectName: "togGolden"; width: 250; text: "黄金弹头"; kindOff: Theme.purple }
            Tab { objectName: "togPurple"; width: 250; text: "紫金弹头"; kindOff: Theme.purple }
        }

        Row {
            id: counts
            x: Theme.margin; y: 150
            spacing: 40
            // A balance runs to nineteen digits: a long one shrinks to stay on its plate.
            Plate {
                kind: Theme.slot; width: 470; height: 110
                Label { x: 28; anchors.verticalCenter: parent.verticalCenter; text: "保险箱："; size: Theme.large; outline: Theme.outline }
                Label { objectName: "TextIn"; x: 176; width: parent.width - x - 24; anchors.verticalCenter: parent.verticalCenter; size: Theme.large; color: Theme.textGold; outline: Theme.outline; fit: true }
            }
            Plate {
                kind: Theme.slot; width: 470; height: 110
                Label { objectName: "CaptionOut"; x: 28; anchors.verticalCenter: parent.verticalCenter; text: "携带："; size: Theme.large; outline: Theme.outline }
                Label { objectName: "TextOut"; x: 146; width: parent.width - x - 24; anchors.verticalCenter: parent.verticalCenter; size: Theme.large; color: Theme.textGold; outline: Theme.outline; fit: true }
            }
        }

        Item {
            x: Theme.margin; y: 300
            width: 980; height: Theme.touch
            Label { objectName: "TextInputMain"; anchors.verticalCenter: parent.verticalCenter; size: Theme.large; outline: Theme.outline }
            InputField { objectName: "InputMain"; x: 200; width: 560; height: Theme.touch; digitsOnly: true; characterLimit: 19 }
        }
        Slider { objectName: "Slider"; x: Theme.margin + 200; y: 410; width: 560 }

        Item {
            objectName: "SendID"
            visible: false
            x: Theme.margin; y: 520
            width: 1180; height: Theme.touch
            Label { anchors.verticalCenter: parent.verticalCenter; text: "接收人ID："; size: Theme.large; outline: Theme.outline }
            InputField { objectName: "InputField"; x: 200; width: 360; height: Theme.touch; digitsOnly: true; characterLimit: 10; placeholder: "对方的ID" }
            Button { objectName: "btnDetection"; x: 580; width: 180; height: Theme.touch; text: "检测"; kind: Theme.green }
            Label { objectName: "NickName"; visible: false; x: 780; width: 400; anchors.verticalCenter: parent.verticalCenter; size: Theme.normal; color: Theme.textGreen; outline: Theme.outline; elide: true }
        }

        Button {
            objectName: "btnOK"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
            width: 300; height: 100
            text: "确定"
        }
    }

    Well {
        objectName: "Record"
        visible: false
        anchors { fill: parent; leftMargin: pages.width + 28 }
        ScrollView {
            objectName: "ScrollView"
            emptyText: "暂无记录"
            anchors { fill: parent; margins: Theme.gap }
            Column {
                objectName: "Content"
                width: parent.contentWidth
                spacing: 10
                Card { objectName: "row1"; visible: false; height: 64
                    Label { objectName: "Text"; x: 24; width: parent.width - 48; anchors.verticalCenter: parent.verticalCenter; size: Theme.normal; outline: Theme.outline; fit: true } }
                Card { objectName: "row2"; visible: false; height: 64
                    Label { objectName: "Text"; x: 24; width: parent.width - 48; anchors.verticalCenter: parent.verticalCenter; size: Theme.normal; outline: Theme.outline; fit: true } }
                Card { objectName: "row3"; visible: false; height: 64
                    Label { objectName: "Text"; x: 24; width: parent.width - 48; anchors.verticalCenter: parent.verticalCenter; size: Theme.normal; outline: Theme.outline; fit: true } }
                Card { objectName: "row4"; visible: false; height: 64
                    Label { objectName: "Text"; x: 24; width: parent.width - 48; anchors.verticalCenter: parent.verticalCenter; size: Theme.normal; outline: Theme.outline; fit: true } }
                Card { objectName: "row5"; visible: false; height: 64
                    Label { objectName: "Text"; x: 24; width: parent.width - 48; anchors.verticalCenter: parent.verticalCenter; size: Theme.normal; outline: Theme.outline; fit: true } }
                Card { objectName: "row6"; visible: false; height: 64
                    Label { objectName: "Text"; x: 24; width: parent.width - 48; anchors.verticalCenter: parent.verticalCenter; size: Theme.normal; outline: Theme.outline; fit: true } }
                Card { objectName: "row7"; visible: false; height: 64
                    Label { objectName: "Text"; x: 24; width: parent.width - 48; anchors.verticalCenter: parent.verticalCenter; size: Theme.normal; outline: Theme.outline; fit: true } }
                Card { objectName: "row8"; visible: false; height: 64
                    Label { objectName: "Text"; x: 24; width: parent.width - 48; anchors.verticalCenter: parent.verticalCenter; size: Theme.normal; outline: Theme.outline; fit: true } }
                Card { objectName: "row9"; visible: false; height: 64
                    Label { objectName: "Text"; x: 24; width: parent.width - 48; anchors.verticalCenter: parent.verticalCenter; size: Theme.normal; outline: Theme.outline; fit: true } }
                Card { objectName: "row10"; visible: false; height: 64
                    Label { objectName: "Text"; x: 24; width: parent.width - 48; anchors.verticalCenter: parent.verticalCenter; size: Theme.normal; outline: Theme.outline; fit: true } }
                Card { objectName: "row11"; visible: false; height: 64
                    Label { objectName: "Text"; x: 24; width: parent.width - 48; anchors.verticalCenter: parent.verticalCenter; size: Theme.normal; outline: Theme.outline; fit: true } }
                Card { objectName: "row12"; visible: false; height: 64
                    Label { objectName: "Text"; x: 24; width: parent.width - 48; anchors.verticalCenter: parent.verticalCenter; size: Theme.normal; outline: Theme.outline; fit: true } }
                Card { objectName: "row13"; visible: false; height: 64
                    Label { objectName: "Text"; x: 24; width: parent.width - 48; anchors.verticalCenter: parent.verticalCenter; size: Theme.normal; outline: Theme.outline; fit: true } }
                Card { objectName: "row14"; visible: false; height: 64
                    Label { objectName: "Text"; x: 24; width: parent.width - 48; anchors.verticalCenter: parent.verticalCenter; size: Theme.normal; outline: Theme.outline; fit: true } }
                Card { objectName: "row15"; visible: false; height: 64
                    Label { objectName: "Text"; x: 24; width: parent.width - 48; anchors.verticalCenter: parent.verticalCenter; size: Theme.normal; outline: Theme.outline; fit: true } }
            }
        }
    }

    Well {
        objectName: "Password"
        visible: false
        anchors { fill: parent; leftMargin: pages.width + 28 }
        Column {
            x: 120; y: 110
            spacing: 40
            AccountField { objectName: "InputFieldOld"; x: 220; caption: "原密码"; placeholder: "6位数字原密码"; password: true; digitsOnly: true; characterLimit: 6 }
            AccountField { objectName: "InputFieldNew"; x: 220; caption: "新密码"; placeholder: "6位数字新密码"; password: true; digitsOnly: true; characterLimit: 6 }
            AccountField { objectName: "InputFieldAffirm"; x: 220; caption: "确认密码"; placeholder: "请再次输入新密码"; password: true; digitsOnly: true; characterLimit: 6 }
        }
        Button {
            objectName: "btnOK"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
            width: 300; height: 100
            text: "确定修改"
        }
    }
}
