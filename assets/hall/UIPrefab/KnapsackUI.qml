import QtQuick
import Coral.Kit

Dialog {
    title: "背包"

    // The items, five to a row.
    Well {
        id: list
        width: 760
        anchors { left: parent.left; top: parent.top; bottom: wallet.top; bottomMargin: Theme.gap }
        ScrollView {
            objectName: "scrollView"
            anchors { fill: parent; margins: Theme.gap }
            Grid {
                objectName: "Content"
                columns: 5
                spacing: Theme.gap
                ToggleGroup {}
                Prefab {
                    name: "knapsackItem"
                    BareToggle {
                        id: cell
                        width: 130
                        height: 130
                        Plate {
                            anchors.fill: parent
                            kind: Theme.slot
                            edgeWidth: cell.isOn ? 6 : 2
                            edgeColor: cell.isOn ? Theme.textGold : Theme.edge
                        }
                        Picture { objectName: "imgItem"; width: 96; height: 96; mode: Picture.Fit; anchors.centerIn: parent }
                        Label {
                            objectName: "txtCount"
                            width: cell.width - 20
                            align: Text.AlignRight
                            fit: true
                            size: Theme.small
                            anchors { right: parent.right; rightMargin: 10; bottom: parent.bottom; bottomMargin: 4 }
                        }
                    }
                }
            }
        }
        Label {
            objectName: "rectEmpty"
            text: "背包里还没有道具"
            size: Theme.large
            color: Theme.textSoft
            anchors.centerIn: parent
            visible: false
        }
    }

    // The item chosen.
    Item {
        objectName: "bg"
        anchors { left: list.right; leftMargin: Theme.gap; right: parent.right; top: parent.top; bottom: list.bottom }
        // What an empty backpack shows in place of a chosen item.
        Card {
            anchors.fill: parent
            Glyph { source: "UI/Icon/Hall/backpack"; size: 180; opacity: 0.4; anchors.centerIn: parent }
        }
        Card {
            objectName: "haveProps"
            anchors.fill: parent
            // The item on a lit stage, its name and counts beside it, and what it does in a well below.
            Well {
                id: stage
                x: 24; y: 24
                width: 220; height: 220
                Glow { anchors.centerIn: parent; size: 300; opacity: 0.55 }
            }
            Plate {
                objectName: "imgPropsShow"
                kind: Theme.slot
                width: 180; height: 180
                anchors.centerIn: stage
                Picture { objectName: "imgItemIcon"; width: 150; height: 150; mode: Picture.Fit; anchors.centerIn: parent }
                // The backpack has no use action.
                Button { objectName: "btnUse"; text: "使用"; visible: false }
            }
            Label { objectName: "txtItemName"; x: 272; y: 44; width: parent.width - 296; fit: true; size: Theme.heading; color: Theme.textGold }
            Label { objectName: "Amount"; x: 272; y: 116; size: Theme.large }
            Label { objectName: "AmountLimit"; x: 272; y: 170; size: Theme.normal; color: Theme.textSoft }
            Well {
                anchors { left: parent.left; right: parent.right; top: stage.bottom; bottom: parent.bottom; margins: 24 }
                Label {
                    objectName: "txtDescribe"
                    x: 24; y: 20
                    width: parent.width - 48
                    wrap: true
                    size: Theme.normal
                    lineHeight: 1.5
                }
                Button {
                    objectName: "btnFit"
                    text: "合成"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
                }
            }
        }
    }

    // The wallet.
    Row {
        id: wallet
        spacing: 56  // each coin hangs out to the left of its pill
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        CurrencyPill {
            width: 300; height: 84
            source: "UI/Icon/Item/Ico_Common_Gold_00"
            textName: "CoinShowText"
            rightPadding: 96
            RoundIconButton { objectName: "CoinShowButton"; x: parent.width - 86; y: 0; size: 84; source: "UI/Icon/Hall/plus"; kind: Theme.gold }
        }
        CurrencyPill {
            width: 300; height: 84
            source: "UI/Icon/Item/Ico_Common_Diamond_00"
            textName: "DiamondShowText"
            rightPadding: 96
            RoundIconButton { objectName: "DiamondShowButton"; x: parent.width - 86; y: 0; size: 84; source: "UI/Icon/Hall/plus"; kind: Theme.gold }
        }
        CurrencyPill { width: 260; height: 84; source: "UI/Icon/Item/Ico_Common_Integral_01"; textName: "IntegralShowText" }
        CurrencyPill { width: 260; height: 84; source: "UI/Icon/Item/Ico_Common_Ticket_00"; textName: "TicketShowText" }
    }
}
