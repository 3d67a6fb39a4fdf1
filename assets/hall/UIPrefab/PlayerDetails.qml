// The player's strip: head, name, level, ID, gold and diamonds, with the buttons to the shop.
import QtQuick
import Coral.Kit

Item {
    width: 1120
    height: 130

    BareButton {
        objectName: "Head"
        width: 130
        height: 130
        Plate { anchors.fill: parent; radius: 65; kind: Theme.orb; edgeWidth: 5; edgeColor: "#ffe9b0" }
        Picture {
            objectName: "HeadIcon"
            anchors { fill: parent; margins: 8 }
            source: "UI/Icon/Head/head_00"
        }
    }
    Label { objectName: "txtName"; x: 150; y: 4; width: 300; size: 36; elide: true }
    Plate {
        x: 150
        y: 58
        width: 290
        height: 36
        radius: 18
        kind: Theme.field
        Plate {
            objectName: "LevelFill"
            anchors { fill: parent; margins: 3 }
            radius: 15
            kind: Theme.green
            fillMethod: Picture.Horizontal
            fillAmount: 0.5
        }
        Label { objectName: "Level"; anchors.centerIn: parent; size: 24 }
    }
    Label { objectName: "txtID"; x: 150; y: 100; size: 24; color: Theme.textSoft }

    CurrencyPill {
        x: 480
        y: 34
        width: 300
        height: 64
        textName: "CoinShowText"
        rightPadding: 70
        RoundIconButton { objectName: "CoinShowButton"; x: parent.width - 62; y: 2; size: 60; source: "UI/Icon/Hall/plus"; kind: Theme.gold }
    }
    CurrencyPill {
        x: 820
        y: 34
        width: 300
        height: 64
        source: "UI/Icon/Item/Ico_Common_Diamond_00"
        textName: "DiamondShowText"
        textColor: Theme.text
        rightPadding: 70
        RoundIconButton { objectName: "DiamondShowButton"; x: parent.width - 62; y: 2; size: 60; source: "UI/Icon/Hall/plus"; kind: Theme.gold }
    }
}
