import QtQuick
import Coral.Kit

Dialog {
    title: "商城"
    panelWidth: 1700
    // Tall enough for two whole rows of cells: a tab of up to eight offers needs no scrolling.
    panelHeight: 960

    // The balances, with the rules of integral and tickets behind their buttons.
    Row {
        id: balances
        spacing: 22

        CurrencyPill { width: 270; textName: "CoinShowText"; source: "UI/Icon/Item/Ico_Common_Gold_00" }
        CurrencyPill { width: 270; textName: "DiamondShowText"; source: "UI/Icon/Item/Ico_Common_Diamond_00" }
        CurrencyPill {
            width: 270; rightPadding: 70; textName: "IntegralShowText"; source: "UI/Icon/Item/Ico_Common_Integral_01"
            RoundIconButton { objectName: "IntegralShowButton"; x: parent.width - 58; y: -4; size: 60; source: "UI/Icon/Hall/question"; kind: Theme.blue }
        }
        CurrencyPill {
            width: 270; rightPadding: 70; textName: "TicketShowText"; source: "UI/Icon/Item/Ico_Common_Ticket_00"
            RoundIconButton { objectName: "TicketShowButton"; x: parent.width - 58; y: -4; size: 60; source: "UI/Icon/Hall/question"; kind: Theme.blue }
        }
    }
    Row {
        anchors { right: parent.right; top: parent.top; topMargin: -14 }
        spacing: Theme.gap
        Button { objectName: "ExchangeRecord"; width: 190; height: 84; text: "兑换记录"; kind: Theme.blue }
        Button { objectName: "BtnKnapsack"; width: 160; height: 84; text: "背包"; kind: Theme.blue }
    }

    Item {
        objectName: "Content_Recharge"
        anchors { fill: parent; topMargin: 86 }

        Column {
            id: tabs
            objectName: "togGroup"
            spacing: 12
            ToggleGroup {}
            Tab { objectName: "togGold"; text: "金币"; isOn: true }
            Tab { objectName: "togDiamond"; text: "钻石" }
            Tab { objectName: "togProp"; text: "道具" }
            Tab { objectName: "togGoods"; text: "实物" }
        }

        // The VIP progress, under the tabs.
        Plate {
            objectName: "vipShow"
            kind: Theme.slot
            width: tabs.width
            anchors { bottom: parent.bottom; left: parent.left }
            height: 270

            Label { x: 20; y: 10; text: "VIP"; size: Theme.heading; color: Theme.textGold; outline: Theme.outline }
            Label { objectName: "txtCurrentLevel"; x: 110; y: 10; width: parent.width - x - 20; fit: true; size: Theme.heading; color: Theme.textGold; outline: Theme.outline }
            Item {
                objectName: "NextVipArea"
                x: 20; y: 78; width: parent.width - 40; height: 90

                Label { objectName: "underLevel"; size: Theme.small; text: "再充值"; color: Theme.textSoft }
                Label { objectName: "PriceFont"; x: 90; size: Theme.small; color: Theme.textGold }
                Row {
                    y: 38; spacing: 6
                    Label { size: Theme.small; text: "可升至 VIP"; color: Theme.textSoft }
                    Label { objectName: "txtNextLevel"; size: Theme.small; color: Theme.textGold }
                }
                ProgressBar { y: 72; width: parent.width; height: 24; fillName: "imgFill"; fillKind: Theme.gold }
            }
            Button {
                objectName: "btnCheck"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
                width: 200; height: 84; text: "特权"; kind: Theme.purple
            }
        }

        Well {
            anchors { fill: parent; leftMargin: tabs.width + 28 }
            ScrollView {
                objectName: "scrollView"
                anchors { fill: parent; margins: Theme.gap }
                Grid { objectName: "Content"; columns: 4; spacing: 20; padding: 4 }
            }
        }
    }

    // The rules of integral or tickets, over the shop.
    Item {
        objectName: "ExplainUI"
        visible: false
        anchors.fill: parent
        Node.blocksPointer: true
        Behaviour { type: "PopUpPanel"; property string closeName: "btnTipsClose" }

        Scrim {}
        PanelFrame {
            anchors.centerIn: parent
            width: 1100; height: 620
            title: "规则说明"
            closeName: "btnTipsClose"
            Well {
                anchors.fill: parent
                Label {
                    objectName: "TipsContent"
                    anchors { fill: parent; margins: Theme.margin }
                    width: parent.width - 2 * Theme.margin
                    wrap: true
                    valign: Text.AlignTop
                }
            }
        }
    }

    Prefab {
        name: "rechargeItem"
        Plate {
            kind: Theme.card
            width: 310; height: 340

            // Below the corner tags, which would cover the title's ends.
            Label {
                objectName: "txtItemCount"
                y: 40; width: parent.width - 24; anchors.horizontalCenter: parent.horizontalCenter
                align: Text.AlignHCenter; fit: true; size: Theme.normal; outline: Theme.outline
            }
            Picture { objectName: "imgIcon"; width: 124; height: 124; y: 86; anchors.horizontalCenter: parent.horizontalCenter }
            Plate {
                objectName: "SendCount"
                kind: Theme.red
                x: -8; y: -10; width: 150; height: 44; radius: 14
                Label { objectName: "txtSendCount"; anchors.centerIn: parent; size: Theme.small; outline: "#851022" }
            }
            Plate {
                objectName: "VipLimit"
                kind: Theme.purple
                x: parent.width - width + 8; y: -10; width: 116; height: 44; radius: 14
                Row {
                    anchors.centerIn: parent; spacing: 2
                    Label { text: "VIP"; size: Theme.small; outline: "#3b1482" }
                    Label { objectName: "TxtVipLimit"; size: Theme.small; outline: "#3b1482" }
                }
            }
            Item {
                objectName: "DailyLimit"
                y: 216; width: parent.width; height: 30
                Label { objectName: "TxtDailyLimit"; anchors.centerIn: parent; size: Theme.small; color: Theme.textSoft }
            }
            // The price on the cell's gold plate: one or two blocks of an icon and an amount.
            Plate {
                kind: Theme.gold
                width: parent.width - 32; height: 80
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
                Row {
                    objectName: "imgPay"
                    anchors.centerIn: parent
                    spacing: 18
                    Row {
                        objectName: "price0"; spacing: 4
                        Picture { objectName: "icon"; width: 46; height: 46; anchors.verticalCenter: parent.verticalCenter }
                        Label { objectName: "text"; size: Theme.normal; color: "#6b3005"; anchors.verticalCenter: parent.verticalCenter }
                    }
                    Row {
                        objectName: "price1"; spacing: 4
                        Picture { objectName: "icon"; width: 46; height: 46; anchors.verticalCenter: parent.verticalCenter }
                        Label { objectName: "text"; size: Theme.normal; color: "#6b3005"; anchors.verticalCenter: parent.verticalCenter }
                    }
                }
            }
        }
    }
}
