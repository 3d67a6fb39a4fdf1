import QtQuick
import Coral.Kit

// The guild's home in place of the lobby: the guild and the wallet along the top, the chairman's doors on the left,
// the guild's places across the sea.
Item {
    anchors.fill: parent

    component Place: RoundIconButton { size: 170 }

    SeaBackdrop {}
    Item {
        objectName: "Content_GuildHome"
        anchors.fill: parent

        Item {
            objectName: "TopUI"
            // Taller by the top inset, its contents below it.
            width: parent.width; height: 150 + SafeArea.top
            Plate { anchors.fill: parent; radius: 0; edgeWidth: 0; topColor: "#0a3576"; bottomColor: "#0d4a98"; opacity: 0.85 }
            CloseButton { Edge.left: 30; anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: SafeArea.top / 2 } }
            Item {
                objectName: "GuildDetails"
                Edge.left: 150; Edge.top: 0; width: 620; height: 150
                Picture { objectName: "GuildBadge"; width: 120; height: 120; anchors.verticalCenter: parent.verticalCenter }
                Label { objectName: "NameFont"; x: 140; y: 22; width: 460; size: Theme.heading; fit: true }
                Plate {
                    objectName: "Level"
                    x: 140; y: 86; width: 130; height: 44; radius: 22; kind: Theme.gold
                    Label { objectName: "Font"; anchors.centerIn: parent; size: Theme.small; outline: "#8a4b00" }
                    Label { text: "级"; size: Theme.small; anchors { left: parent.right; leftMargin: 8; verticalCenter: parent.verticalCenter } }
                }
            }
            Row {
                // Beside the guild's details wherever they fit at their size; closer together and shrunk whole, held
                // to the right corner, on a narrower screen (4:3).
                readonly property real room: SafeArea.width - 732

                spacing: room < 1188 ? 20 : 56
                scale: Math.min(1, room / implicitWidth)
                transformOrigin: Item.Right
                Edge.right: 30
                anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: SafeArea.top / 2 }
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
                CurrencyPill { width: 220; height: 84; source: "UI/Icon/Item/Ico_Common_Integral_01"; textName: "IntegralShowText" }
                CurrencyPill { width: 200; height: 84; source: "UI/Icon/Item/Ico_Common_Ticket_00"; textName: "TicketShowText" }
            }
        }

        Column {
            objectName: "SideUI"
            spacing: 70
            Edge.left: 60
            Edge.top: 220
            RoundIconButton { objectName: "AdministratorsButton"; source: "UI/Icon/Hall/gear"; size: 130; text: "公会设置" }
            RoundIconButton { objectName: "ApplyFormButton"; source: "UI/Icon/Hall/scroll"; size: 130; text: "入会申请" }
            RoundIconButton { objectName: "WelfareButton"; source: "UI/Icon/Hall/gift"; size: 130; text: "会长福利" }
        }

        Item {
            objectName: "MapUI"
            // The places keep their spots across the sea as fractions of its width: at 16:9, 1660 wide, where they were drawn.
            anchors {
                fill: parent
                topMargin: 150 + SafeArea.top; leftMargin: 260 + SafeArea.left
                rightMargin: SafeArea.right; bottomMargin: SafeArea.bottom
            }
            Place { objectName: "HallButton"; source: "UI/Icon/Hall/hall"; text: "公会大厅"; x: Math.round(620 * parent.width / 1660); y: 120; kind: Theme.gold }
            Place { objectName: "WarehouseButton"; source: "UI/Icon/Hall/crate"; text: "公会仓库"; x: Math.round(240 * parent.width / 1660); y: 460 }
            Place { objectName: "HongBaoButton"; source: "UI/Icon/Hall/red_packet"; text: "公会红包"; x: Math.round(1000 * parent.width / 1660); y: 460; kind: Theme.red }
            Place { objectName: "TaskButton"; source: "UI/Icon/Hall/clipboard"; text: "公会任务"; x: Math.round(1300 * parent.width / 1660); y: 140; kind: Theme.purple }
        }
    }
}
