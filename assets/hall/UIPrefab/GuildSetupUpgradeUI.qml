import QtQuick
import Coral.Kit

// The chairman's setup in two tabs: the guild's look and conditions, and its next level.
Dialog {
    title: "公会管理"
    panelName: "Content_GuildSetup"
    panelWidth: 1400; panelHeight: 960

    component Stepper: Row {
        property alias caption: caption.text
        spacing: 20
        Label { id: caption; width: 180; anchors.verticalCenter: parent.verticalCenter }
        RoundIconButton { objectName: "LessButton"; source: "UI/Icon/Hall/minus"; size: 84 }
        Label { objectName: "Text"; width: 180; align: Text.AlignHCenter; size: Theme.large; anchors.verticalCenter: parent.verticalCenter }
        RoundIconButton { objectName: "AddButton"; source: "UI/Icon/Hall/plus"; size: 84 }
    }

    Item {
        objectName: "Setup"
        anchors { fill: parent; topMargin: 110 }
        Well {
            objectName: "Badge"
            width: 320; height: 420
            Picture { objectName: "BadgeIcon"; width: 200; height: 200; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 30 } }
            Plate {
                objectName: "Level"
                width: 120; height: 44; radius: 22; kind: Theme.gold
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 246 }
                Label { objectName: "Font"; anchors.centerIn: parent; size: Theme.small; outline: "#8a4b00" }
            }
            Button { objectName: "ButtonChange"; text: "更换徽章"; kind: Theme.blue; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 } }
        }
        Column {
            objectName: "Nature"
            x: 360; spacing: 20
            Row {
                objectName: "Name"
                spacing: 20
                Label { text: "公会名称"; width: 180; anchors.verticalCenter: parent.verticalCenter }
                InputField { objectName: "InputGuildName"; placeholder: "输入公会名称"; width: 560; byteLimit: 63 }
            }
            Stepper { objectName: "Level"; caption: "等级限制" }
            Stepper { objectName: "VIP"; caption: "VIP限制" }
            Item {
                objectName: "Allow"
                width: 760; height: 84
                Toggle { objectName: "TogChoose"; text: "允许玩家无需审核直接加入"; anchors.verticalCenter: parent.verticalCenter }
            }
        }
        Item {
            objectName: "Declaration"
            y: 440; width: parent.width; height: 150
            Label { text: "公会宣言"; width: 180; y: 10 }
            InputField { objectName: "InputDeclaration"; placeholder: "输入公会宣言"; x: 200; width: parent.width - 200; height: 150; byteLimit: 255 }
        }
        Button { objectName: "CloseButton"; text: "取消"; kind: Theme.blue; x: parent.width / 2 - 400; anchors.bottom: parent.bottom }
        Button { objectName: "ButtonYes"; text: "确定"; x: parent.width / 2 + 170; anchors.bottom: parent.bottom }
    }

    Item {
        objectName: "Upgrade"
        visible: false
        anchors.fill: parent
        Label { objectName: "CurLevel"; size: Theme.heading; color: Theme.textGold; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 120 } }
        Well {
            objectName: "Content"
            width: 1100; height: 420
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 210 }
            Row {
                objectName: "Level"
                spacing: 40; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 100 }
                Label { text: "公会等级"; width: 220; size: Theme.large; color: Theme.textSoft }
                Label { objectName: "Level_Before"; width: 160; size: Theme.large; align: Text.AlignHCenter }
                Label { text: "➜"; size: Theme.large; color: Theme.textGold }
                Label { objectName: "Level_After"; width: 160; size: Theme.large; align: Text.AlignHCenter; color: Theme.textGreen }
            }
            Row {
                objectName: "Number"
                spacing: 40; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 260 }
                Label { text: "成员上限"; width: 220; size: Theme.large; color: Theme.textSoft }
                Label { objectName: "Level_Before"; width: 160; size: Theme.large; align: Text.AlignHCenter }
                Label { text: "➜"; size: Theme.large; color: Theme.textGold }
                Label { objectName: "Level_After"; width: 160; size: Theme.large; align: Text.AlignHCenter; color: Theme.textGreen }
            }
            Label { objectName: "LevelMax"; visible: false; text: "公会已达到最高等级"; size: Theme.heading; color: Theme.textGold; anchors.centerIn: parent }
        }
        Button { objectName: "CloseButton"; text: "取消"; kind: Theme.blue; x: parent.width / 2 + 200 - width / 2; y: parent.height / 2 + 347.95 - height / 2 }
        Button {
            objectName: "ButtonYes"; width: 260
            x: parent.width / 2 - 200 - width / 2; y: parent.height / 2 + 347.95 - height / 2
            Row {
                anchors.centerIn: parent; spacing: 8
                Glyph { source: "UI/Icon/Item/Ico_Common_Diamond_00"; size: 44 }
                Label { objectName: "Text" }
                Label { text: "升级" }
            }
        }
    }
    Row {
        objectName: "Tabbutton"
        spacing: Theme.gap
        ToggleGroup {}
        Tab { objectName: "ToggleSet"; text: "公会设置"; isOn: true }
        Tab { objectName: "ToggleUpgrade"; text: "公会升级" }
    }
}
