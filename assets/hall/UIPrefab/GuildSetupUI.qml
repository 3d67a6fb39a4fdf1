import QtQuick
import Coral.Kit

// Founding a guild: the badge on the left, the name and the conditions on the right, the price on the button.
Dialog {
    title: "创建公会"
    panelWidth: 1300; panelHeight: 820

    Well {
        id: badge
        width: 360; anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        Picture { objectName: "BadgeIcon"; width: 220; height: 220; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 40 } }
        Label { objectName: "FontGuildLevel"; color: Theme.textGold; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 280 } }
        Button { objectName: "ButtonChange"; text: "更换徽章"; kind: Theme.blue; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 } }
    }
    Column {
        anchors { left: badge.right; leftMargin: 50; top: parent.top; topMargin: 20 }
        spacing: 34
        Row {
            spacing: 20
            Label { text: "公会名称"; width: 200; anchors.verticalCenter: parent.verticalCenter }
            InputField { objectName: "InputGuildName"; placeholder: "2到6个汉字"; width: 520; byteLimit: 63 }
        }
        Row {
            spacing: 20
            Label { text: "等级限制"; width: 200; anchors.verticalCenter: parent.verticalCenter }
            RoundIconButton { objectName: "BtnLevelLess"; source: "UI/Icon/Hall/minus"; size: 84 }
            Label { objectName: "TxtLevelLimit"; width: 160; align: Text.AlignHCenter; size: Theme.large; anchors.verticalCenter: parent.verticalCenter }
            RoundIconButton { objectName: "BtnLevelAdd"; source: "UI/Icon/Hall/plus"; size: 84 }
        }
        Row {
            spacing: 20
            Label { text: "VIP限制"; width: 200; anchors.verticalCenter: parent.verticalCenter }
            RoundIconButton { objectName: "BtnVIPLess"; source: "UI/Icon/Hall/minus"; size: 84 }
            Label { objectName: "TxtVIPLimit"; width: 160; align: Text.AlignHCenter; size: Theme.large; anchors.verticalCenter: parent.verticalCenter }
            RoundIconButton { objectName: "BtnVIPAdd"; source: "UI/Icon/Hall/plus"; size: 84 }
        }
        Toggle { objectName: "TogChoose"; text: "允许玩家无需审核直接加入"; isOn: true }
    }
    Button {
        objectName: "ButtonCreate"; width: 300
        anchors { right: parent.right; bottom: parent.bottom }
        Row {
            anchors.centerIn: parent; spacing: 8
            Glyph { source: "UI/Icon/Item/Ico_Common_Diamond_00"; size: 44 }
            Label { objectName: "TxtNeedDiamond" }
            Label { text: "创建" }
        }
    }
}
