import QtQuick
import Coral.Kit

// The guild's red packets: the gold left in the pool, the catches that unlock grabs with a packet at the end of each
// step, the day's figures, and the grab, the ranking and the rules.
Dialog {
    title: "公会红包"
    panelName: "Content_HonBaoMain"
    panelWidth: 1500; panelHeight: 900

    Item {
        objectName: "Content"
        anchors { fill: parent; bottomMargin: 120 }

        Well {
            objectName: "BonusFish"
            width: parent.width; height: 470
            Glyph { source: "UI/Icon/Hall/red_packet"; size: 170; x: 50; y: 36 }
            Column {
                objectName: "Figure"
                x: 240; y: 36; spacing: 6
                Label { text: "红包池剩余金币"; color: Theme.textSoft }
                Row {
                    spacing: 12
                    Picture { source: "UI/Icon/Item/Ico_Common_Gold_00"; width: 64; height: 64; anchors.verticalCenter: parent.verticalCenter }
                    Label { objectName: "Font"; size: Theme.huge; color: Theme.textGold; outline: "#8a4b00" }
                }
            }
            Label {
                text: "今日捕鱼进度"
                size: Theme.small; color: Theme.textSoft
                anchors { left: bar.left; bottom: bar.top; bottomMargin: 100 }
            }
            ProgressBar {
                id: bar
                objectName: "ProgressBar"
                fillName: "Bar"; textName: "Font"
                fillKind: Theme.orange
                width: 1160; height: 52
                Node.pivot: Qt.point(0.5, 0.5)
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 60 }
            }
        }

        Well {
            objectName: "Data"
            width: parent.width; height: 150
            anchors.bottom: parent.bottom
            Row {
                anchors.centerIn: parent
                spacing: 60
                Row { spacing: 10; Glyph { source: "UI/Icon/Hall/money_bag"; size: 52 } Item { objectName: "Jackpot"; width: 340; height: 52; Label { objectName: "Font"; width: 340; fit: true; anchors.verticalCenter: parent.verticalCenter } } }
                Row { spacing: 10; Glyph { source: "UI/Icon/Hall/moon"; size: 52 } Item { objectName: "Yesterday"; width: 320; height: 52; Label { objectName: "Font"; width: 320; fit: true; anchors.verticalCenter: parent.verticalCenter } } }
                Row { spacing: 10; Glyph { source: "UI/Icon/Hall/mail"; size: 52 } Item { objectName: "Distribution"; width: 320; height: 52; Label { objectName: "Font"; width: 320; fit: true; anchors.verticalCenter: parent.verticalCenter } } }
            }
        }
    }

    Item {
        objectName: "CloseHelp"
        width: 100; height: 100
        anchors { left: parent.left; bottom: parent.bottom }
        RoundIconButton { objectName: "Bg"; source: "UI/Icon/Hall/question"; kind: Theme.blue; size: 96 }
    }
    Label {
        text: "每捕获足够的鱼即可解锁一次抢红包"
        size: Theme.small; color: Theme.textSoft
        anchors { left: parent.left; leftMargin: 130; bottom: parent.bottom; bottomMargin: 30 }
    }
    Row {
        spacing: Theme.gap
        anchors { right: parent.right; bottom: parent.bottom }
        Button { objectName: "ButtonRanking"; text: "红包排行"; kind: Theme.blue; width: 260; height: 96 }
        Button { objectName: "ButtonHonBao"; textName: "Font"; kind: Theme.red; width: 300; height: 96 }
    }

    Prefab {
        name: "HonBaoIcon"
        BareButton {
            id: icon
            width: 110; height: 110
            Node.pivot: Qt.point(0.5, 0.5)
            Glyph { source: "UI/Icon/Hall/red_packet"; size: 110; anchors.centerIn: parent; greyed: !icon.interactable }
        }
    }
}
