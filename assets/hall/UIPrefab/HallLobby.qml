// The lobby of either hall style (MainUI_0 and MainUI_1): the style gives the sea, the colours of the game entries and their fish.
import QtQuick
import Coral.Kit

Item {
    id: lobby

    // One entry a game: its object name, caption, colour and fish.
    property var entries: []
    property color shade: "#00000000"

    component MainButton: RoundIconButton {
        Node.tag: "mainBtn"
        size: 104
    }
    component Dot: RedDot { Node.tag: "mainRedDot" }
    component GameCard: BareButton {
        id: card

        property alias caption: caption.text
        property alias fish: fish.source
        property var look: Theme.orange

        Node.tag: "mainBtn"
        width: 430
        height: 590

        Plate {
            anchors.fill: parent
            radius: 30
            edgeWidth: 6
            edgeColor: "#ffe9b0"
            topColor: card.look.top
            bottomColor: card.look.bottom
            gloss: 0.3
        }
        Glow { anchors.centerIn: fish; size: 420; opacity: 0.55 }
        Picture { id: fish; anchors.horizontalCenter: parent.horizontalCenter; y: 80; width: 380; height: 300; mode: Picture.Fit }
        Plate {
            x: 6
            y: 430
            width: parent.width - 12
            height: 110
            radius: 0
            edgeWidth: 0
            topColor: card.look.deep
            bottomColor: card.look.deep
            opacity: 0.85
        }
        Label { id: caption; anchors.horizontalCenter: parent.horizontalCenter; y: 442; height: 86; size: 62; outline: card.look.deep }
    }

    anchors.fill: parent

    // The backdrop of each style; MainBgSet shows the one in use.
    Item {
        objectName: "MainBg"
        anchors.fill: parent
        Behaviour { type: "MainBgSet" }
        SeaBackdrop { objectName: "bgStyle0"; visible: false; source: "Art/sea" }
        SeaBackdrop { objectName: "bgStyle1"; visible: false; source: "Art/Sea/abyss" }
    }
    // The style's tint over its sea: named, so that it takes its place among the lobby's parts over the backdrop.
    Rectangle { objectName: "MainShade"; anchors.fill: parent; color: lobby.shade }
    // Sunlight that drifts across the water.
    Item {
        objectName: "LightRoll"
        y: -120
        width: parent.width + 480
        height: 700
        Behaviour { type: "BackgroundRoll"; property real speed: -24; property real repeatDis: 480; property bool horizontal: true }
        Row {
            x: -480
            spacing: 120
            Repeater { model: 6; Rays { size: 360; opacity: 0.18 } }
        }
    }

    Item {
        objectName: "gameItem"
        anchors.fill: parent

        Row {
            // Shrunk about its top where the screen is too narrow for the cards between the left column and the
            // other edge (the column is 190 wide with its margins, and the cards keep as much room on either side),
            // and the larger inset on both.
            readonly property real room: SafeArea.centredWidth - 2 * 190
            anchors.horizontalCenter: parent.horizontalCenter
            y: 215
            spacing: 50
            scale: Math.min(1, room / implicitWidth)
            transformOrigin: Item.Top
            Repeater {
                model: lobby.entries
                GameCard {
                    required property var modelData
                    objectName: modelData.name
                    caption: modelData.caption
                    fish: modelData.fish
                    look: modelData.look
                }
            }
        }
    }

    Item {
        objectName: "TopUI"
        // The player's details and the buttons beside them, shrunk together where the screen is too narrow for both
        // (4:3); from 16:9 up they stand at their size, held to their corners.
        readonly property real fit: Math.min(1, (SafeArea.width - 110) / (details.width + buttons.width))

        width: parent.width
        height: 190

        // The strip is a node, whose scale the code owns from its creation on: the shrinking that follows the window
        // lies on an unnamed item around it, so that it shrinks about its top left and grows again with the window.
        Item {
            Edge.left: 30
            Edge.top: 18
            width: details.width
            height: details.height
            scale: parent.fit
            transformOrigin: Item.TopLeft
            PlayerDetails { id: details; objectName: "Details" }
        }

        Row {
            id: buttons
            Edge.right: 40
            Edge.top: 20
            spacing: 28
            scale: parent.fit
            transformOrigin: Item.TopRight
            MainButton { objectName: "btnWelfarePig"; source: "UI/Icon/Hall/pig"; text: "金猪"; Dot { objectName: "RedDot_WelfarePig" } }
            MainButton { objectName: "btnVip"; source: "UI/Icon/Hall/crown"; text: "VIP"; Dot { objectName: "RedDot_VIP" } }
            MainButton { objectName: "btnNotice"; source: "UI/Icon/Hall/megaphone"; text: "公告"; Dot { objectName: "RedDot_Notice" } }
            MainButton { objectName: "btnGameRecord"; source: "UI/Icon/Hall/scroll"; text: "战绩" }
            MainButton { objectName: "btnSetting"; source: "UI/Icon/Hall/gear"; text: "设置" }
        }
    }

    Item {
        objectName: "LeftUI"
        Edge.left: 40
        Edge.top: 200
        width: column.width
        height: column.height

        // Shrunk about its top left where insets above and below leave too little height between the top and the
        // bottom rows (at 16:9 without insets it fills that height just). The column's node owns its scale from its
        // creation on, so the shrinking lies on an unnamed item inside it; that item stands among no other nodes, which
        // the canvas stacks above every unnamed item beside them.
        Item {
            width: column.width
            height: column.height
            scale: Math.min(1, (SafeArea.height - 400) / column.implicitHeight)
            transformOrigin: Item.TopLeft
            Column {
                id: column
                spacing: 40  // room for each caption between its button and the next
                MainButton {
                    objectName: "btnFirstCharge"; source: "UI/Icon/Hall/gift"; text: "首充"
                    Rays {
                        id: brenlo
                        objectName: "brenlo"
                        anchors.centerIn: parent
                        size: 190
                        z: -1
                        opacity: 0.6
                        Clips {
                            Clip { name: "animation"; length: 6; loop: true; Track { target: brenlo; property: "rotation"; keys: [0, 360] } }
                            Clip { name: "animation2"; length: 12; loop: true; Track { target: brenlo; property: "rotation"; keys: [0, 360] } }
                        }
                    }
                    Dot { objectName: "RedDot_Charge" }
                }
                MainButton { objectName: "btnMonthCard"; source: "UI/Icon/Hall/calendar"; text: "月卡"; Dot { objectName: "RedDot_MonthCard" } }
                MainButton { objectName: "btnInvestment"; source: "UI/Icon/Hall/chart"; text: "投资"; Dot { objectName: "RedDot_Investment" } }
                MainButton { objectName: "btnLuckyDraw"; source: "UI/Icon/Hall/wheel"; text: "转盘"; Dot { objectName: "RedDot_VipLottery" } }
                MainButton { objectName: "btnBindPhone"; source: "UI/Icon/Hall/phone"; text: "绑定" }
            }
        }
    }

    Item {
        objectName: "DownUI"
        y: parent.height - height
        width: parent.width
        height: 190

        Plate {
            anchors { fill: parent; topMargin: 40 }
            radius: 0
            edgeWidth: 0
            topColor: "#000a3576"
            bottomColor: "#cc061f4a"
        }
        Row {
            // Closer together, and shrunk as a whole, where the screen is too narrow for the row beside the quick
            // start (4:3).
            readonly property real room: SafeArea.width - 120 - quickPlay.width

            Edge.left: 40
            Edge.bottom: 52
            spacing: room < 1400 ? 16 : 40
            scale: Math.min(1, room / implicitWidth)
            transformOrigin: Item.Left
            MainButton { objectName: "btnWelfare"; source: "UI/Icon/Hall/bow"; text: "福利"; Dot { objectName: "RedDot_Welfare" } }
            MainButton { objectName: "btnGoods"; source: "UI/Icon/Hall/backpack"; text: "背包" }
            MainButton { objectName: "btnForge"; source: "UI/Icon/Hall/hammer"; text: "锻造"; Dot { objectName: "RedDot_Forge" } }
            MainButton { objectName: "btnRank"; source: "UI/Icon/Hall/trophy"; text: "排行"; Dot { objectName: "RedDot_Rank" } }
            MainButton { objectName: "Union"; source: "UI/Icon/Hall/shield"; text: "公会"; Dot { objectName: "RedDot_Guild" } }
            MainButton { objectName: "btnMail"; source: "UI/Icon/Hall/mail"; text: "邮件"; Dot { objectName: "RedDot_Mail" } }
            MainButton { objectName: "btnVault"; source: "UI/Icon/Hall/vault"; text: "保险箱" }
            MainButton { objectName: "btnGiveGifts"; source: "UI/Icon/Hall/heart_gift"; text: "赠送" }
            BareButton {
                objectName: "btnExchange"
                Node.tag: "mainBtn"
                width: 104
                height: 104
                // Faces of the one button, which is what takes the tap.
                RoundIconButton { objectName: "cardUse"; Node.widget: ""; size: 104; source: "UI/Icon/Hall/ticket"; text: "兑换卡" }
                RoundIconButton { objectName: "cardSend"; Node.widget: ""; size: 104; source: "UI/Icon/Hall/ticket"; text: "赠卡"; visible: false }
            }
            MainButton { objectName: "btnAgency"; source: "UI/Icon/Hall/handshake"; text: "代理" }
        }
        Button {
            id: quickPlay
            objectName: "btnQuickPlay"
            Node.tag: "mainBtn"
            Edge.right: 40
            Edge.bottom: 30
            width: 380
            height: 124
            text: "快速开始"
            textSize: 54
        }
    }
}
