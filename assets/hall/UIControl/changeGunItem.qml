// One gun of the gun-change screen: name and stars above, the cannon in its ring, the lock badge, and the button that
// equips it ("GetBg" lights it while it is the gun in use).
import QtQuick
import Coral.Kit

Card {
    width: 400
    height: 580

    TitlePlate {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 18 }
        width: 320
        kind: Theme.blue
        textName: "txtGun"
    }
    Row {
        objectName: "imgStars"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 100
        spacing: 8
        Glyph { objectName: "star0"; size: 44; source: "UI/Icon/Hall/star" }
        Glyph { objectName: "star1"; size: 44; source: "UI/Icon/Hall/star" }
        Glyph { objectName: "star2"; size: 44; source: "UI/Icon/Hall/star" }
        Glyph { objectName: "star3"; size: 44; source: "UI/Icon/Hall/star" }
        Glyph { objectName: "star4"; size: 44; source: "UI/Icon/Hall/star" }
    }
    Item {
        objectName: "canno"
        x: parent.width / 2
        y: 300
        Picture { objectName: "imgCanno"; anchors.centerIn: parent; source: "Art/Effect/aura_blue"; opacity: 0.7 }
    }
    Glyph {
        objectName: "imgLock"
        visible: false
        anchors { right: parent.right; rightMargin: 24; top: parent.top; topMargin: 96 }
        size: 72
        source: "UI/Icon/Hall/lock"
    }
    Button {
        objectName: "btnChange"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        width: 260
        text: ""
        kind: Theme.gold
        Plate {
            id: equipped
            objectName: "GetBg"
            visible: false
            anchors.fill: parent
            kind: Theme.green
        }
        // Dark text takes a light edge on the gold plate, and light text a dark one on the green.
        Label { objectName: "txtChange"; anchors.centerIn: parent; size: Theme.large; outline: equipped.visible ? Theme.outline : "#fff3c4" }
    }
}
