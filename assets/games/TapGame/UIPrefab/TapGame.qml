import QtQuick
import Coral.Kit

// The portrait screen of the tap game: its score, the button to tap and the way back to the hall.
Item {
    anchors.fill: parent  // 1080x1920 while the game runs: it turns the screen to portrait

    SeaBackdrop {}
    // A few fish about the edges.
    Picture { source: "Art/Fish/tang"; width: 220; height: 150; mode: Picture.Fit; x: 70; y: 260 }
    Picture { source: "Art/Fish/clownfish"; width: 190; height: 120; mode: Picture.Fit; mirror: true; x: parent.width - 260; y: 420 }
    Picture { source: "Art/Fish/puffer"; width: 170; height: 150; mode: Picture.Fit; x: 100; y: parent.height - 440 }
    Picture { source: "Art/Fish/octopus"; width: 170; height: 180; mode: Picture.Fit; x: parent.width - 270; y: parent.height - 500 }

    Column {
        anchors.centerIn: parent
        spacing: 70
        TitlePlate { text: "点点乐"; anchors.horizontalCenter: parent.horizontalCenter }
        Well {
            width: 700; height: 200
            anchors.horizontalCenter: parent.horizontalCenter
            Label { objectName: "txtScore"; text: "得分：0"; size: Theme.huge; color: Theme.textGold; anchors.centerIn: parent }
        }
        // The one thing to tap, large and round.
        Button {
            objectName: "btnTap"; text: "点一下"; textSize: Theme.huge
            width: 420; height: 420
            anchors.horizontalCenter: parent.horizontalCenter
        }
        Button { objectName: "btnBack"; text: "返回大厅"; kind: Theme.blue; width: 320; height: 100; anchors.horizontalCenter: parent.horizontalCenter }
    }
}
