import QtQuick
import Coral.Kit

Dialog {
    title: "弹头合成"
    panelWidth: 1400
    panelHeight: 860

    Row {
        objectName: "ToggleGroup"
        spacing: 20
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
        ToggleGroup {}
        Tab { objectName: "togCompose"; text: "合成"; isOn: true }
        Tab { objectName: "togDecompose"; text: "分解" }
    }

    // The kind being spent, and how many are held.
    Row {
        spacing: Theme.gap
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 110 }
        Picture { objectName: "ImgCurWarheadContain"; width: 64; height: 64; mode: Picture.Fit }
        Label { text: "拥有"; size: Theme.normal; color: Theme.textSoft; anchors.verticalCenter: parent.verticalCenter }
        Label { objectName: "TextCurWarheadContain"; size: Theme.large; color: Theme.textGold; anchors.verticalCenter: parent.verticalCenter }
    }

    // The lower kind, the rate, and the kind above it.
    Item {
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 200; bottom: confirm.top; bottomMargin: 24 }
        Card {
            id: lower
            width: 440
            anchors { left: parent.left; leftMargin: 40; top: parent.top; bottom: parent.bottom }
            RoundIconButton { objectName: "BtnComposeUp"; source: "UI/Icon/Hall/arrow_up"; size: 84; kind: Theme.blue; anchors { right: parent.right; rightMargin: 40; top: parent.top; topMargin: 30 } }
            Picture { objectName: "ImgCompose"; width: 190; height: 190; mode: Picture.Fit; anchors { left: parent.left; leftMargin: 60; top: parent.top; topMargin: 30 } }
            RoundIconButton { objectName: "BtnComposeDown"; source: "UI/Icon/Hall/arrow_down"; size: 84; kind: Theme.blue; anchors { right: parent.right; rightMargin: 40; top: parent.top; topMargin: 136 } }
            InputField { objectName: "InputCompose"; width: 300; digitsOnly: true; placeholder: "输入数量"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 } }
            Label { objectName: "TextCompose"; size: Theme.large; color: Theme.textGold; visible: false; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 } }
        }
        Column {
            spacing: 12
            anchors.centerIn: parent
            Label { objectName: "TextFactor"; size: Theme.heading; color: Theme.textGold; anchors.horizontalCenter: parent.horizontalCenter }
            Row {
                spacing: 8
                anchors.horizontalCenter: parent.horizontalCenter
                Glyph { source: "UI/Icon/Hall/arrow_right"; size: 48; opacity: 0.6 }
                Glyph { source: "UI/Icon/Hall/arrow_right"; size: 48; opacity: 0.8 }
                Glyph { source: "UI/Icon/Hall/arrow_right"; size: 48 }
            }
        }
        Card {
            width: 440
            anchors { right: parent.right; rightMargin: 40; top: parent.top; bottom: parent.bottom }
            RoundIconButton { objectName: "BtnDecomposeUp"; source: "UI/Icon/Hall/arrow_up"; size: 84; kind: Theme.blue; anchors { right: parent.right; rightMargin: 40; top: parent.top; topMargin: 30 } }
            Picture { objectName: "ImgDecompose"; width: 190; height: 190; mode: Picture.Fit; anchors { left: parent.left; leftMargin: 60; top: parent.top; topMargin: 30 } }
            RoundIconButton { objectName: "BtnDecomposeDown"; source: "UI/Icon/Hall/arrow_down"; size: 84; kind: Theme.blue; anchors { right: parent.right; rightMargin: 40; top: parent.top; topMargin: 136 } }
            InputField { objectName: "InputDecompose"; width: 300; digitsOnly: true; placeholder: "输入数量"; visible: false; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 } }
            Label { objectName: "TextDecompose"; size: Theme.large; color: Theme.textGold; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 } }
        }
    }

    Button { id: confirm; objectName: "btnEnsure"; text: "确定"; width: 300; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }
}
