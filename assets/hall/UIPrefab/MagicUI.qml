import QtQuick
import Coral.Kit

Dialog {
    title: "魔力兑换"
    panelWidth: 1500
    panelHeight: 880

    Row {
        objectName: "ToggleGroup"
        spacing: 20
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
        ToggleGroup {}
        Tab { objectName: "togIn"; text: "弹头兑魔力"; width: 280; isOn: true }
        Tab { objectName: "togOut"; text: "魔力兑弹头"; width: 280 }
    }

    // The warheads held, the tube between them and the magic held.
    Item {
        id: stage
        height: 300
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 120 }
        Card {
            id: warheads
            width: 420; height: 280
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            Picture { objectName: "Ico_Warhead"; width: 150; height: 150; mode: Picture.Fit; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 } }
            Row {
                spacing: 10
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
                Label { text: "拥有"; size: Theme.normal; color: Theme.textSoft }
                Label { objectName: "TextWarheadContain"; size: Theme.normal; color: Theme.textGold }
            }
        }
        Item {
            objectName: "Tube"
            anchors { left: warheads.right; right: magic.left; margins: 30; verticalCenter: parent.verticalCenter }
            height: 80
            Plate { anchors.fill: parent; kind: Theme.slot; radius: 40 }
            Row {
                objectName: "effectIn"
                spacing: 0
                anchors.centerIn: parent
                Repeater { model: 5; Glyph { source: "UI/Room/chevron"; size: 68; opacity: 0.4 + index * 0.12 } }
            }
            Row {
                objectName: "effectOut"
                visible: false
                spacing: 0
                anchors.centerIn: parent
                Repeater { model: 5; Glyph { source: "UI/Room/chevron_left"; size: 68; opacity: 1 - index * 0.12 } }
            }
        }
        Card {
            id: magic
            width: 420; height: 280
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            Glyph { source: "UI/Icon/Item/Ico_Common_Magic_00"; size: 150; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 } }
            Row {
                spacing: 10
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
                Label { text: "魔力"; size: Theme.normal; color: Theme.textSoft }
                Label { objectName: "TextMagicContain"; size: Theme.normal; color: Theme.textGold }
            }
        }
    }

    // The trade: the item and its count, the factor, and the magic it makes.
    Well {
        id: trade
        height: 170
        anchors { left: parent.left; right: parent.right; top: stage.bottom; topMargin: Theme.gap }
        Item {
            objectName: "WarheadSelection"
            width: 640; height: parent.height
            anchors.left: parent.left
            RoundIconButton { objectName: "Arrow_Left"; source: "UI/Room/chevron_left"; iconSize: 50; size: 84; kind: Theme.blue; anchors { left: parent.left; leftMargin: 20; verticalCenter: parent.verticalCenter } }
            Picture { objectName: "ImageWarhead"; width: 96; height: 96; mode: Picture.Fit; anchors { left: parent.left; leftMargin: 120; verticalCenter: parent.verticalCenter } }
            Label { objectName: "Name"; size: Theme.normal; anchors { left: parent.left; leftMargin: 230; top: parent.top; topMargin: 22 } }
            InputField { objectName: "InputField"; width: 230; digitsOnly: true; anchors { left: parent.left; leftMargin: 230; bottom: parent.bottom; bottomMargin: 22 } }
            RoundIconButton { objectName: "Arrow_Right"; source: "UI/Room/chevron"; iconSize: 50; size: 84; kind: Theme.blue; anchors { left: parent.left; leftMargin: 490; verticalCenter: parent.verticalCenter } }
        }
        Column {
            spacing: 12
            anchors { left: parent.left; leftMargin: 660; verticalCenter: parent.verticalCenter }
            Row {
                spacing: 10
                Label { text: "倍率"; size: Theme.normal; color: Theme.textSoft; anchors.verticalCenter: parent.verticalCenter }
                Label { objectName: "TextCurRate"; size: Theme.large; color: Theme.textGold; anchors.verticalCenter: parent.verticalCenter }
                Button { objectName: "ButtonRateSwitch"; text: "切换"; width: 150; kind: Theme.blue }
            }
            Label { objectName: "CurRateTips"; text: "兑出全部魔力后才可更换弹头和倍率"; size: Theme.small; color: Theme.textSoft }
        }
        Row {
            objectName: "MagicSelection"
            spacing: 10
            anchors { right: parent.right; rightMargin: 30; verticalCenter: parent.verticalCenter }
            Glyph { source: "UI/Icon/Item/Ico_Common_Magic_00"; size: 56 }
            Label { objectName: "Text"; size: Theme.large; color: Theme.textGold; anchors.verticalCenter: parent.verticalCenter }
        }
    }

    Button { objectName: "BtnTransform"; text: "兑换"; width: 300; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }

    // The factors to choose from, over the trade.
    Plate {
        objectName: "RateContent"
        kind: Theme.card
        width: 260; height: 260
        x: 850; y: 200
        Column {
            objectName: "Grid"
            spacing: 0
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 }
            Prefab {
                name: "rateSelectItem"
                BareButton {
                    width: 240; height: 80
                    Label { objectName: "FontNotOn"; size: Theme.normal; anchors.centerIn: parent }
                    Plate {
                        objectName: "ObjIsOn"
                        kind: Theme.gold
                        anchors.fill: parent
                        anchors.margins: 4
                        Label { objectName: "FontIsOn"; size: Theme.normal; anchors.centerIn: parent }
                    }
                }
            }
        }
    }
}
