import QtQuick
import Coral.Kit

Dialog {
    title: "恭喜升级"
    panelWidth: 900
    panelHeight: 620

    Rays { size: 560; opacity: 0.5; anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: -40 } }
    Column {
        spacing: Theme.gap
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: -30 }
        Glyph { source: "UI/Icon/Hall/crown"; size: 150; anchors.horizontalCenter: parent.horizontalCenter }
        Row {
            spacing: 8
            anchors.horizontalCenter: parent.horizontalCenter
            Label { text: "VIP"; size: Theme.huge; gradientTop: "#fff6c4"; gradientBottom: "#f5a623" }
            Label { objectName: "txtLevel"; size: Theme.huge; gradientTop: "#fff6c4"; gradientBottom: "#f5a623" }
        }
        Label { text: "更多特权已为您开启"; size: Theme.large; anchors.horizontalCenter: parent.horizontalCenter }
    }
    Label { objectName: "TipsFont"; size: Theme.normal; color: Theme.textSoft; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }
}
