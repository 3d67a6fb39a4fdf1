import QtQuick
import Coral.Kit

// The agent's main view; the list of recruited accounts on top of it; the fold-out of one account's recharges on top.
Dialog {
    id: screen
    title: "推广代理"
    panelWidth: 1600
    panelHeight: 800

    Plate {
        id: code
        kind: Theme.slot
        // As high as the column beside it, with the copy button inside it.
        width: 400; height: 530
        Plate { topColor: "#ffffff"; bottomColor: "#ffffff"; edgeColor: "#7fd4ff"; width: 300; height: 300; x: 50; y: 30 }
        Picture { objectName: "RawImage"; x: 62; y: 42; width: 276; height: 276 }
        Label { x: 20; y: 352; width: 360; text: "扫码下载，绑定成为您的下级"; size: Theme.small; color: Theme.textSoft; align: Text.AlignHCenter; fit: true }
        Button { objectName: "btnCopy"; x: 85; y: 414; width: 230; height: 88; text: "复制链接"; kind: Theme.blue }
    }
    Column {
        id: facts
        anchors { left: code.right; leftMargin: 40; right: parent.right; top: parent.top }
        spacing: 60
        Plate {
            kind: Theme.slot; width: parent.width; height: 110
            Label { x: 24; text: "推广链接："; size: Theme.large; outline: Theme.outline; anchors.verticalCenter: parent.verticalCenter }
            Label { objectName: "TextLink"; x: 200; width: parent.width - 224; size: Theme.normal; color: Theme.textGreen; outline: Theme.outline; fit: true; anchors.verticalCenter: parent.verticalCenter }
        }
        Row {
            spacing: 22
            Plate {
                kind: Theme.slot; width: (facts.width - 44) / 3; height: 190
                Label { y: 32; width: parent.width; text: "当前返利"; size: Theme.normal; color: Theme.textSoft; align: Text.AlignHCenter }
                Label { objectName: "TextCurrentAssets"; y: 96; width: parent.width; size: Theme.huge; color: Theme.textGold; outline: Theme.outline; align: Text.AlignHCenter; fit: true }
            }
            Plate {
                kind: Theme.slot; width: (facts.width - 44) / 3; height: 190
                Label { y: 32; width: parent.width; text: "今日返利"; size: Theme.normal; color: Theme.textSoft; align: Text.AlignHCenter }
                Label { objectName: "TextTodayAssets"; y: 96; width: parent.width; size: Theme.huge; color: Theme.textGold; outline: Theme.outline; align: Text.AlignHCenter; fit: true }
            }
            Plate {
                kind: Theme.slot; width: (facts.width - 44) / 3; height: 190
                Label { y: 32; width: parent.width; text: "累计返利"; size: Theme.normal; color: Theme.textSoft; align: Text.AlignHCenter }
                Label { objectName: "TextHistoryAssets"; y: 96; width: parent.width; size: Theme.huge; color: Theme.textGold; outline: Theme.outline; align: Text.AlignHCenter; fit: true }
            }
        }
        Plate {
            kind: Theme.slot; width: parent.width; height: 110
            Label { x: 24; text: "下级人数："; size: Theme.large; outline: Theme.outline; anchors.verticalCenter: parent.verticalCenter }
            Label { objectName: "TextAgentAmount"; x: 200; width: parent.width - 480; size: Theme.large; color: Theme.textGold; outline: Theme.outline; fit: true; anchors.verticalCenter: parent.verticalCenter }
            Button { objectName: "btnDetails"; x: parent.width - 250; width: 230; height: 84; text: "查看下级"; anchors.verticalCenter: parent.verticalCenter }
        }
    }
    Plate {
        kind: Theme.well
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 110
        Glyph { x: 24; size: 60; source: "UI/Icon/Hall/mailbox"; anchors.verticalCenter: parent.verticalCenter }
        Label { objectName: "Notice"; x: 100; width: parent.width - 130; size: Theme.normal; color: Theme.textGold; outline: Theme.outline; wrap: true; anchors.verticalCenter: parent.verticalCenter }
    }

    Item {
        objectName: "AgentAccountUI"
        visible: false
        anchors.fill: parent
        Node.blocksPointer: true
        Plate {
            kind: Theme.panel
            anchors { fill: parent; margins: -20 }
        }
        TableHeader {
            width: parent.width
            texts: ["ID", "注册时间", "昵称", "总充值", "总贡献", "今日充值", "等级", ""]
            weights: [1.2, 1.5, 1.6, 1.1, 1.1, 1.1, 0.7, 1.0]
        }
        Column {
            objectName: "Grid"
            y: 76
            width: parent.width
            spacing: 10
            Card { objectName: "row1"; visible: false; height: 86; AgencyRow {} }
            Card { objectName: "row2"; visible: false; height: 86; AgencyRow {} }
            Card { objectName: "row3"; visible: false; height: 86; AgencyRow {} }
            Card { objectName: "row4"; visible: false; height: 86; AgencyRow {} }
            Card { objectName: "row5"; visible: false; height: 86; AgencyRow {} }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: 40
            RoundIconButton { objectName: "btnLeft"; size: 90; source: "UI/Icon/Hall/arrow_left"; kind: Theme.blue }
            Label { objectName: "Page"; width: 200; height: 90; size: Theme.large; outline: Theme.outline; align: Text.AlignHCenter }
            RoundIconButton { objectName: "btnRight"; size: 90; source: "UI/Icon/Hall/arrow_right"; kind: Theme.blue }
        }
        Button { objectName: "btnClose"; anchors { right: parent.right; bottom: parent.bottom }
            width: 200; height: 90; text: "返回"; kind: Theme.blue }
    }

    // On the screen itself rather than in the panel, so that it covers the panel's title and close button too.
    Item {
        objectName: "Agency_Unfold"
        parent: screen
        visible: false
        anchors.fill: parent
        Scrim {}
        BareButton { objectName: "Mask"; width: 4000; height: 4000; anchors.centerIn: parent }
        PanelFrame {
            objectName: "Frame"
            Node.blocksPointer: true
            anchors.centerIn: parent
            width: 900; height: 720
            title: "充值记录"
            closeName: ""
            Label { objectName: "PlayerName"; width: parent.width; size: Theme.large; color: Theme.textGold; outline: Theme.outline; align: Text.AlignHCenter }
            Well {
                anchors { fill: parent; topMargin: 60 }
                ScrollView {
                    objectName: "Scroll View"
                    anchors { fill: parent; margins: Theme.gap }
                    Column { objectName: "Content"; width: parent.contentWidth; spacing: 8 }
                }
            }
        }
        Prefab {
            name: "agencyItem"
            Card {
                height: 70
                Label { objectName: "Date"; x: 40; size: Theme.normal; outline: Theme.outline; anchors.verticalCenter: parent.verticalCenter }
                Label { objectName: "Amount"; anchors { right: parent.right; rightMargin: 40; verticalCenter: parent.verticalCenter }
                size: Theme.normal; color: Theme.textGold; outline: Theme.outline }
            }
        }
    }
}
