import QtQuick
import Coral.Kit

Item {
    anchors.fill: parent

    // One explanation of the room: a picture and what it means.
    component Tip: Item {
        property alias source: icon.source
        property alias text: words.text

        anchors.fill: parent
        Glyph { id: icon; anchors.horizontalCenter: parent.horizontalCenter; y: 20; size: 150 }
        Label {
            id: words
            anchors.horizontalCenter: parent.horizontalCenter
            y: 200
            width: parent.width - 80
            align: Text.AlignHCenter
            wrap: true
            size: Theme.large
        }
    }

    Scrim {}

    PanelFrame {
        objectName: "State_1"
        anchors.centerIn: parent
        width: 1100
        height: 640
        title: "新手引导"
        closeName: ""

        Glyph { x: 40; y: 40; size: 220; source: "UI/Icon/Hall/dolphin" }
        Label {
            x: 300
            y: 50
            width: 680
            wrap: true
            size: Theme.large
            lineHeight: 1.5
            text: "欢迎来到珊瑚炮手！\n点击下方按钮，立即进入你能进入的最高级渔场，开炮捕鱼赢金币。"
        }
        Button {
            objectName: "ButtonContinue1"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
            width: 340
            height: 110
            textSize: Theme.heading
            text: "开始捕鱼"
        }
    }

    PanelFrame {
        objectName: "State_2"
        visible: false
        anchors.centerIn: parent
        width: 1100
        height: 640
        title: "玩法说明"
        closeName: ""

        Well {
            objectName: "Explain"
            width: parent.width
            height: 380
            Tip { objectName: "Tip1"; source: "UI/Icon/Hall/target"; text: "点击屏幕任意位置，炮台就朝那里开炮。" }
            Tip { objectName: "Tip2"; visible: false; source: "UI/Icon/Hall/money_bag"; text: "炮倍越高，捕获的鱼奖励的金币越多。" }
            Tip { objectName: "Tip3"; visible: false; source: "UI/Icon/Hall/gift"; text: "捕获特殊鱼和首领，可赢取转盘与大奖。" }
        }
        Button {
            objectName: "ButtonContinue2"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
            width: 300
            height: 100
            text: "继续"
        }
    }
}
