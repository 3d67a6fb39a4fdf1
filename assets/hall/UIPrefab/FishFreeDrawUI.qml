// The bonus-pool draw: a tab for each level of the pool, its prizes as cards, the pool and the bar to the next level.
import QtQuick
import Coral.Kit

Dialog {
    title: "奖金抽奖"
    panelWidth: 1500
    panelHeight: 940

    Column {
        id: tabs
        anchors { left: parent.left; top: parent.top }
        spacing: 14
        ToggleGroup {}
        Tab { objectName: "togCut0"; text: "普通"; isOn: true }
        Tab { objectName: "togCut1"; text: "青铜" }
        Tab { objectName: "togCut2"; text: "白银" }
        Tab { objectName: "togCut3"; text: "黄金" }
        Tab { objectName: "togCut4"; text: "白金" }
        Tab { objectName: "togCut5"; text: "至尊" }
    }
    Well {
        id: cards
        anchors { left: tabs.right; leftMargin: Theme.margin; top: parent.top; bottom: parent.bottom; bottomMargin: 150 }
        width: 760
        Item {
            objectName: "rectItemParent"
            anchors.centerIn: parent
            width: 700; height: 580
            Node.pivot: Qt.point(0.5, 0.5)
        }
    }
    Column {
        anchors { left: cards.right; leftMargin: Theme.margin; right: parent.right; top: parent.top }
        spacing: 24
        Label { text: "奖池金币"; size: Theme.normal; color: Theme.textSoft }
        CurrencyPill { width: parent.width; height: 70; source: "UI/Icon/Item/Ico_Common_Gold_00"; textName: "txtPoolGoldCount"; text: "0" }
        PictureButton { objectName: "selectFishHint"; width: 160; height: 160; source: "UI/HandBook/GoldCarp"; anchors.horizontalCenter: parent.horizontalCenter }
        Label { anchors.horizontalCenter: parent.horizontalCenter; width: parent.width; wrap: true; align: Text.AlignHCenter; size: Theme.small; color: Theme.textSoft; text: "捕获足够的赏金鱼后\n即可抽取当前奖池等级的奖励" }
    }
    Item {
        anchors { left: cards.left; right: parent.right; bottom: parent.bottom }
        height: 120
        Item {
            objectName: "rectCanDraw"
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            width: 760; height: 110
            Label { objectName: "txtPoolType"; y: 0; size: Theme.normal; color: Theme.textGold }
            ProgressBar { y: 56; width: 760; fillName: "imgSliderFill"; textName: "txtSliderCount"; fillKind: Theme.gold }
        }
        Plate {
            objectName: "imgHighLevel"
            visible: false
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            width: 760; height: 90; radius: 45; kind: Theme.orange
            Label { anchors.centerIn: parent; text: "奖池已达到更高等级，请前往更高等级抽奖"; size: Theme.normal }
        }
        Button {
            objectName: "btnStartAndCheck"
            textName: "txtStartAndCheck"
            text: "查看奖金鱼"
            width: 300; height: 100; textSize: Theme.large
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        }
    }
}
