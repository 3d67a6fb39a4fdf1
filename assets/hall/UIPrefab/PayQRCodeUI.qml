import QtQuick
import Coral.Kit

Dialog {
    titleName: "TitleFont"
    panelWidth: 900
    panelHeight: 900

    Label {
        objectName: "MoneyFont"
        anchors.horizontalCenter: parent.horizontalCenter
        size: Theme.huge; color: Theme.textGold; outline: Theme.outline
    }
    // A white margin around the code, which a scanner needs.
    Plate {
        id: code
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 100 }
        width: 460; height: 460; radius: 12
        topColor: "#ffffff"; bottomColor: "#ffffff"; edgeColor: Theme.edge; edgeWidth: 4
        Picture { objectName: "QRCodeShow"; anchors.centerIn: parent; width: 400; height: 400; mode: Picture.Stretch }
    }
    Label {
        objectName: "TipsFont"
        anchors { horizontalCenter: parent.horizontalCenter; top: code.bottom; topMargin: 28 }
        size: Theme.normal; outline: Theme.outline
    }
}
