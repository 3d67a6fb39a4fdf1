import QtQuick
import Coral.Kit

// The chairman's welfare: the guild's contribution and the gold it brings today, fetched once a day.
Dialog {
    title: "会长福利"
    panelName: "Content_HonBaoMain"
    panelWidth: 1200; panelHeight: 740

    component Figure: Plate {
        property alias caption: caption.text
        property alias source: icon.source
        default property alias number: holder.data
        kind: Theme.slot
        width: parent.width; height: 150
        Glyph { id: icon; size: 84; x: 36; anchors.verticalCenter: parent.verticalCenter }
        Label { id: caption; x: 150; size: Theme.large; color: Theme.textSoft; anchors.verticalCenter: parent.verticalCenter }
        Item { id: holder; x: 440; width: parent.width - 480; height: parent.height }
    }

    Column {
        objectName: "Content"
        width: parent.width
        spacing: 30
        Figure {
            objectName: "Limit"
            caption: "公会贡献"; source: "UI/Icon/Hall/medal"
            Item { objectName: "LimitNumber"; anchors.fill: parent
                Label { objectName: "Font"; width: parent.width; fit: true; size: Theme.huge; color: Theme.text; outline: Theme.outline; anchors.verticalCenter: parent.verticalCenter } }
        }
        Figure {
            objectName: "Bonus"
            caption: "今日福利"; source: "Art/coin"
            Item { objectName: "LimitNumber"; anchors.fill: parent
                Label { objectName: "Font"; width: parent.width; fit: true; size: Theme.huge; color: Theme.textGold; outline: "#8a4b00"; anchors.verticalCenter: parent.verticalCenter } }
        }
        Label {
            width: parent.width
            text: "会长每天可按公会贡献领取一份金币福利，贡献越高福利越多。"
            wrap: true; size: Theme.small; color: Theme.textSoft
        }
    }

    Item {
        objectName: "ButtonHelp"
        width: 100; height: 100
        anchors { left: parent.left; bottom: parent.bottom }
        RoundIconButton { objectName: "Bg"; source: "UI/Icon/Hall/question"; kind: Theme.blue; size: 96 }
    }
    Button {
        objectName: "ButtonGet"; textName: "Text"; text: "领取"
        width: 320; height: 100
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
    }
}
