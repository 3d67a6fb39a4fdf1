// Another seat's horn-boss wheel: the four digits of that seat's win, shown one a second once the server forwards it.
// The screen shows it at two fifths of this size.
import QtQuick
import Coral.Kit

Item {
    Plate {
        x: -420; y: -200; width: 840; height: 400
        kind: Theme.purple; radius: 60; edgeWidth: 6; gloss: 0.3
        Picture { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 } width: 320; height: 156; mode: Picture.Fit; source: "UI/HandBook/Narwhal" }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
            spacing: 24
            Plate {
                width: 160; height: 190; kind: Theme.field; radius: 30; edgeWidth: 4
                Label { objectName: "Text_0"; anchors.centerIn: parent; text: "?"; size: 130; color: Theme.textGold }
            }
            Plate {
                width: 160; height: 190; kind: Theme.field; radius: 30; edgeWidth: 4
                Label { objectName: "Text_1"; anchors.centerIn: parent; text: "?"; size: 130; color: Theme.textGold }
            }
            Plate {
                width: 160; height: 190; kind: Theme.field; radius: 30; edgeWidth: 4
                Label { objectName: "Text_2"; anchors.centerIn: parent; text: "?"; size: 130; color: Theme.textGold }
            }
            Plate {
                width: 160; height: 190; kind: Theme.field; radius: 30; edgeWidth: 4
                Label { objectName: "Text_3"; anchors.centerIn: parent; text: "?"; size: 130; color: Theme.textGold }
            }
        }
    }
    Behaviour { type: "HornBossWheelOther" }
}
