import QtQuick
import Coral.Kit

// The portrait screen of the tap game: its score, the button to tap and the way back to the hall.
Item {
    anchors.fill: parent  // 1080x1920 while the game runs: it turns the screen to portrait

    SeaBackdrop {}
    Column {
        anchors.centerIn: parent
        spacing: 80
        TitlePlate { text: "点点乐"; anchors.horizontalCenter: parent.horizontalCenter }
        Label { objectName: "txtScore"; text: "得分：0"; size: Theme.huge; anchors.horizontalCenter: parent.horizontalCenter }
        Button { objectName: "btnTap"; text: "点一下"; anchors.horizontalCenter: parent.horizontalCenter }
        Button { objectName: "btnBack"; text: "返回大厅"; kind: Theme.blue; anchors.horizontalCenter: parent.horizontalCenter }
    }
}
