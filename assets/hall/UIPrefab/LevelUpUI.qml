import QtQuick
import Coral.Kit

Dialog {
    title: "恭喜升级"
    panelWidth: 1000
    panelHeight: 700

    Rays { anchors.centerIn: badge; size: 600; opacity: 0.5 }
    Item {
        id: badge
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        width: 420
        height: 210

        Glow { anchors.centerIn: parent; size: 360; opacity: 0.7 }
        Row {
            anchors.centerIn: parent
            spacing: 16
            Label { text: "Lv."; size: Theme.huge; gradientTop: "#ffe98a"; gradientBottom: "#f59a1b"; anchors.verticalCenter: parent.verticalCenter }
            Label { objectName: "txtLevel"; size: 120; gradientTop: "#ffe98a"; gradientBottom: "#f59a1b"; anchors.verticalCenter: parent.verticalCenter }
        }
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 230
        text: "升级奖励"
        size: Theme.large
        color: Theme.textSoft
    }
    Row {
        objectName: "rectGoods"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 310
        spacing: 60
    }
    Button {
        objectName: "btnOk"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
        width: 300
        height: 100
        text: "确定"
    }
}
