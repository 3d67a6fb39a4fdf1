// The six-digit keypad of a private room.
import QtQuick
import Coral.Kit

Dialog {
    titleName: "TextTitle"
    title: "输入密码"
    panelWidth: 900
    panelHeight: 840

    component Cell: Plate {
        width: 100
        height: 110
        radius: 16
        kind: Theme.field
        Label { objectName: "Digit"; anchors.centerIn: parent; size: Theme.huge; color: Theme.textGold }
    }
    component Key: Button {
        width: 220
        height: 110
        textSize: Theme.heading
        kind: Theme.blue
    }

    Row {
        objectName: "RoomNoShow"
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 16
        Cell { objectName: "Cell0" }
        Cell { objectName: "Cell1" }
        Cell { objectName: "Cell2" }
        Cell { objectName: "Cell3" }
        Cell { objectName: "Cell4" }
        Cell { objectName: "Cell5" }
    }
    Well {
        anchors { fill: parent; topMargin: 140 }
        Grid {
            objectName: "RoomNoInput"
            anchors.centerIn: parent
            columns: 3
            spacing: 20
            Key { objectName: "Btn1"; text: "1" }
            Key { objectName: "Btn2"; text: "2" }
            Key { objectName: "Btn3"; text: "3" }
            Key { objectName: "Btn4"; text: "4" }
            Key { objectName: "Btn5"; text: "5" }
            Key { objectName: "Btn6"; text: "6" }
            Key { objectName: "Btn7"; text: "7" }
            Key { objectName: "Btn8"; text: "8" }
            Key { objectName: "Btn9"; text: "9" }
            Key { objectName: "BtnReset"; text: "重输"; kind: Theme.orange; textSize: Theme.large }
            Key { objectName: "Btn0"; text: "0" }
            Key { objectName: "BtnDelete"; text: "删除"; kind: Theme.red; textSize: Theme.large }
        }
    }
}
