// The own seat's horn-boss wheel: ten boxes round the boss; each one opened shows the next digit of the win, units
// first, and the result line fills from the right. Left alone, the boxes open themselves when the count reaches 0.
import QtQuick
import Coral.Kit

Item {
    Rectangle { x: -2000; y: -2000; width: 4000; height: 4000; color: "#66020c22" }
    Rays { x: -450; y: -500; size: 900 }
    Item {
        objectName: "Rotate_Button"
        y: -60
            Plate {
                objectName: "Button_0"
                x: 0 - 60; y: -310 - 60; width: 120; height: 120
                kind: Theme.purple; radius: 24; edgeWidth: 3; gloss: 0.3
                Label { objectName: "txtNum"; anchors.centerIn: parent; text: ""; size: Theme.huge; color: Theme.textGold }
                Plate { objectName: "imgCover"; visible: false; anchors.fill: parent; kind: Theme.gold; radius: 24; edgeWidth: 3; gloss: 0.5
                    Glyph { anchors.centerIn: parent; size: 72; source: "UI/Icon/Hall/gift" } }
            }
            Plate {
                objectName: "Button_1"
                x: 182 - 60; y: -251 - 60; width: 120; height: 120
                kind: Theme.purple; radius: 24; edgeWidth: 3; gloss: 0.3
                Label { objectName: "txtNum"; anchors.centerIn: parent; text: ""; size: Theme.huge; color: Theme.textGold }
                Plate { objectName: "imgCover"; visible: false; anchors.fill: parent; kind: Theme.gold; radius: 24; edgeWidth: 3; gloss: 0.5
                    Glyph { anchors.centerIn: parent; size: 72; source: "UI/Icon/Hall/gift" } }
            }
            Plate {
                objectName: "Button_2"
                x: 295 - 60; y: -96 - 60; width: 120; height: 120
                kind: Theme.purple; radius: 24; edgeWidth: 3; gloss: 0.3
                Label { objectName: "txtNum"; anchors.centerIn: parent; text: ""; size: Theme.huge; color: Theme.textGold }
                Plate { objectName: "imgCover"; visible: false; anchors.fill: parent; kind: Theme.gold; radius: 24; edgeWidth: 3; gloss: 0.5
                    Glyph { anchors.centerIn: parent; size: 72; source: "UI/Icon/Hall/gift" } }
            }
            Plate {
                objectName: "Button_3"
                x: 295 - 60; y: 96 - 60; width: 120; height: 120
                kind: Theme.purple; radius: 24; edgeWidth: 3; gloss: 0.3
                Label { objectName: "txtNum"; anchors.centerIn: parent; text: ""; size: Theme.huge; color: Theme.textGold }
                Plate { objectName: "imgCover"; visible: false; anchors.fill: parent; kind: Theme.gold; radius: 24; edgeWidth: 3; gloss: 0.5
                    Glyph { anchors.centerIn: parent; size: 72; source: "UI/Icon/Hall/gift" } }
            }
            Plate {
                objectName: "Button_4"
                x: 182 - 60; y: 251 - 60; width: 120; height: 120
                kind: Theme.purple; radius: 24; edgeWidth: 3; gloss: 0.3
                Label { objectName: "txtNum"; anchors.centerIn: parent; text: ""; size: Theme.huge; color: Theme.textGold }
                Plate { objectName: "imgCover"; visible: false; anchors.fill: parent; kind: Theme.gold; radius: 24; edgeWidth: 3; gloss: 0.5
                    Glyph { anchors.centerIn: parent; size: 72; source: "UI/Icon/Hall/gift" } }
            }
            Plate {
                objectName: "Button_5"
                x: 0 - 60; y: 310 - 60; width: 120; height: 120
                kind: Theme.purple; radius: 24; edgeWidth: 3; gloss: 0.3
                Label { objectName: "txtNum"; anchors.centerIn: parent; text: ""; size: Theme.huge; color: Theme.textGold }
                Plate { objectName: "imgCover"; visible: false; anchors.fill: parent; kind: Theme.gold; radius: 24; edgeWidth: 3; gloss: 0.5
                    Glyph { anchors.centerIn: parent; size: 72; source: "UI/Icon/Hall/gift" } }
            }
            Plate {
                objectName: "Button_6"
                x: -182 - 60; y: 251 - 60; width: 120; height: 120
                kind: Theme.purple; radius: 24; edgeWidth: 3; gloss: 0.3
                Label { objectName: "txtNum"; anchors.centerIn: parent; text: ""; size: Theme.huge; color: Theme.textGold }
                Plate { objectName: "imgCover"; visible: false; anchors.fill: parent; kind: Theme.gold; radius: 24; edgeWidth: 3; gloss: 0.5
                    Glyph { anchors.centerIn: parent; size: 72; source: "UI/Icon/Hall/gift" } }
            }
            Plate {
                objectName: "Button_7"
                x: -295 - 60; y: 96 - 60; width: 120; height: 120
                kind: Theme.purple; radius: 24; edgeWidth: 3; gloss: 0.3
                Label { objectName: "txtNum"; anchors.centerIn: parent; text: ""; size: Theme.huge; color: Theme.textGold }
                Plate { objectName: "imgCover"; visible: false; anchors.fill: parent; kind: Theme.gold; radius: 24; edgeWidth: 3; gloss: 0.5
                    Glyph { anchors.centerIn: parent; size: 72; source: "UI/Icon/Hall/gift" } }
            }
            Plate {
                objectName: "Button_8"
                x: -295 - 60; y: -96 - 60; width: 120; height: 120
                kind: Theme.purple; radius: 24; edgeWidth: 3; gloss: 0.3
                Label { objectName: "txtNum"; anchors.centerIn: parent; text: ""; size: Theme.huge; color: Theme.textGold }
                Plate { objectName: "imgCover"; visible: false; anchors.fill: parent; kind: Theme.gold; radius: 24; edgeWidth: 3; gloss: 0.5
                    Glyph { anchors.centerIn: parent; size: 72; source: "UI/Icon/Hall/gift" } }
            }
            Plate {
                objectName: "Button_9"
                x: -182 - 60; y: -251 - 60; width: 120; height: 120
                kind: Theme.purple; radius: 24; edgeWidth: 3; gloss: 0.3
                Label { objectName: "txtNum"; anchors.centerIn: parent; text: ""; size: Theme.huge; color: Theme.textGold }
                Plate { objectName: "imgCover"; visible: false; anchors.fill: parent; kind: Theme.gold; radius: 24; edgeWidth: 3; gloss: 0.5
                    Glyph { anchors.centerIn: parent; size: 72; source: "UI/Icon/Hall/gift" } }
            }
    }
    Picture { x: -210; y: -200; width: 420; height: 240; mode: Picture.Fit; source: "UI/HandBook/Narwhal" }
    Label { x: -200; y: 70 - 60; width: 400; align: Text.AlignHCenter; text: "点击宝箱开启倍数"; size: Theme.normal; color: Theme.textGold }
    Plate {
        x: -330; y: 300; width: 660; height: 170
        kind: Theme.panel; radius: 30; edgeWidth: 4
        Label { anchors { left: parent.left; leftMargin: 28; verticalCenter: parent.verticalCenter } text: "倍数"; size: Theme.heading; color: Theme.textGold }
        Row {
            anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter }
            spacing: 12
            Plate {
                objectName: "Result_0"
                width: 100; height: 120; kind: Theme.field; radius: 18; edgeWidth: 3
                Label { objectName: "txtDigit"; anchors.centerIn: parent; text: ""; size: Theme.huge; color: Theme.textGold }
            }
            Plate {
                objectName: "Result_1"
                width: 100; height: 120; kind: Theme.field; radius: 18; edgeWidth: 3
                Label { objectName: "txtDigit"; anchors.centerIn: parent; text: ""; size: Theme.huge; color: Theme.textGold }
            }
            Plate {
                objectName: "Result_2"
                width: 100; height: 120; kind: Theme.field; radius: 18; edgeWidth: 3
                Label { objectName: "txtDigit"; anchors.centerIn: parent; text: ""; size: Theme.huge; color: Theme.textGold }
            }
            Plate {
                objectName: "Result_3"
                width: 100; height: 120; kind: Theme.field; radius: 18; edgeWidth: 3
                Label { objectName: "txtDigit"; anchors.centerIn: parent; text: ""; size: Theme.huge; color: Theme.textGold }
            }
        }
    }
    Plate {
        x: 400; y: -420; width: 140; height: 140; radius: 70
        kind: Theme.orb; edgeWidth: 4
        Label { objectName: "TimeCount"; anchors.centerIn: parent; text: ""; size: Theme.huge; color: Theme.textGold }
    }
    Item { objectName: "hornBossButtonEff_01"; visible: false
        Glow { id: glow1; x: -110; y: -110; size: 220 }
        Clips { initial: "Pop"; Clip { name: "Pop"; length: 0.5; Track { target: glow1; property: "scale"; keys: [0.2, 1.3, 0] } } }
    }
    Item { objectName: "hornBossButtonEff_02"; visible: false
        Glow { id: glow2; x: -90; y: -90; size: 180 }
        Clips { initial: "Pop"; Clip { name: "Pop"; length: 0.5; Track { target: glow2; property: "scale"; keys: [0.2, 1.3, 0] } } }
    }
    Behaviour { type: "HornBossWheel" }
}
