import QtQuick
import Coral.Kit

// The guild's store on the left, the player's own items on the right; a tap on an item hands it out or donates it.
Dialog {
    title: "公会仓库"
    panelWidth: 1640; panelHeight: 920

    component Side: Item {
        id: side
        property alias caption: caption.text
        property alias hint: hint.text
        default property alias grid: well.data
        width: (parent.width - Theme.gap) / 2
        anchors { top: parent.top; bottom: parent.bottom; bottomMargin: 104 }
        Row {
            spacing: 14
            Glyph { source: side.source; size: 48; anchors.verticalCenter: parent.verticalCenter }
            Label { id: caption; size: Theme.large; color: Theme.textGold; anchors.verticalCenter: parent.verticalCenter }
            Label { id: hint; size: Theme.small; color: Theme.textSoft; anchors.verticalCenter: parent.verticalCenter }
        }
        property string source
        Well { id: well; anchors { fill: parent; topMargin: 64 } }
    }

    Side {
        caption: "公会仓库"; hint: "（会长可分配给成员）"; source: "UI/Icon/Hall/vault"
        ScrollView {
            objectName: "scrollWarehouse"
            anchors { fill: parent; margins: 24 }
            Grid { objectName: "Content"; columns: 5; spacing: 20 }
        }
    }
    Side {
        anchors.right: parent.right
        caption: "我的背包"; hint: "（点击道具即可捐赠）"; source: "UI/Icon/Hall/backpack"
        ScrollView {
            objectName: "scrollKnapsack"
            anchors { fill: parent; margins: 24 }
            Grid { objectName: "Content"; columns: 5; spacing: 20 }
        }
    }

    Label {
        text: "捐赠需开通月卡，存入后只有会长可以取出分配"
        size: Theme.small; color: Theme.textSoft
        anchors { left: parent.left; bottom: parent.bottom; bottomMargin: 26 }
    }
    Row {
        spacing: Theme.gap
        anchors { right: parent.right; bottom: parent.bottom }
        Button { objectName: "btnRefresh"; text: "刷新"; kind: Theme.blue }
        Button { objectName: "btnLog"; text: "仓库日志" }
    }
}
