// The normal room's heads-up layer over the fishing scene: the four seat panels, the auto-fire toggle, the sliding
// panel of room buttons at the right edge, the laser charge, the world boss's count-down and the effect layers.
// Only its controls catch the pointer, so a press on the open sea fires the cannon.
import QtQuick
import Coral.Kit

Item {
    id: root
    anchors.fill: parent

    // Effect layers, from below: gold texts and coins, big wins, reward wheels.
    Item { objectName: "down"; anchors.fill: parent }
    Item { objectName: "up"; anchors.fill: parent }
    Item { objectName: "effect"; anchors.fill: parent }
    Item { objectName: "fishTalk"; anchors.fill: parent }

    // The seats, where the fishing scene puts the cannons: 0 and 1 along the bottom, 2 and 3 across at the top.
    Item {
        objectName: "fishRoomPlayersProperty"
        anchors.fill: parent
        Behaviour { type: "FishRoomPlayersProperty" }

        SeatPanel { objectName: "site0"; seat: 0; x: root.width / 2 - 367; y: root.height }
        SeatPanel { objectName: "site1"; seat: 1; x: root.width / 2 + 367; y: root.height }
        SeatPanel { objectName: "site2"; seat: 2; x: root.width / 2 + 367; y: 0 }
        SeatPanel { objectName: "site3"; seat: 3; x: root.width / 2 - 367; y: 0 }

        Waiting { objectName: "AwaitPlayer0"; x: root.width / 2 - 367 - width / 2; y: root.height - 150 }
        Waiting { objectName: "AwaitPlayer1"; x: root.width / 2 + 367 - width / 2; y: root.height - 150 }
        Waiting { objectName: "AwaitPlayer2"; x: root.width / 2 + 367 - width / 2; y: 40 }
        Waiting { objectName: "AwaitPlayer3"; x: root.width / 2 - 367 - width / 2; y: 40 }

        // The own player's match box, shown in match rooms only.
        Plate {
            objectName: "rectRewardRoom"
            visible: false
            kind: Theme.panel
            width: 300; height: 110
            anchors { left: parent.left; leftMargin: Theme.margin; bottom: parent.bottom; bottomMargin: 190 }
            Column {
                anchors.centerIn: parent
                Label { objectName: "txtRewardIntegral"; text: "0"; color: Theme.textGold; size: Theme.small }
                Label { objectName: "txtRewardBullet"; text: "0"; size: Theme.small }
            }
        }
        Item { objectName: "rectFreeRoom"; visible: false; Label { objectName: "txtFreeIntegral"; visible: false; text: "0" } }
    }

    // Left edge: the auto-fire toggle.
    Column {
        anchors { left: parent.left; leftMargin: 28; verticalCenter: parent.verticalCenter }
        spacing: 60
        BareToggle {
            id: auto
            objectName: "togAuto"
            width: 100; height: 100
            Plate {
                anchors.fill: parent; radius: 50; edgeWidth: 4; gloss: 0.25
                kind: auto.isOn ? Theme.gold : Theme.orb
                Glyph { anchors.centerIn: parent; size: 62; glyph: "⚡" }
            }
            Label { anchors.horizontalCenter: parent.horizontalCenter; y: 90; size: 26; text: auto.isOn ? "自动中" : "自动" }
        }
        // The laser: its charge fills towards the next shot; the count is the shots stored.
        BareButton {
            objectName: "LaserGun"
            Node.tag: "fishingBtn"
            width: 100; height: 100
            Plate { anchors.fill: parent; radius: 50; edgeWidth: 4; kind: Theme.orb }
            Plate {
                objectName: "Fill"
                anchors { fill: parent; margins: 6 }
                radius: 44; edgeWidth: 0; kind: Theme.purple
                fillMethod: Picture.Vertical; fillAmount: 0
            }
            Glyph { anchors.centerIn: parent; size: 58; glyph: "🔱" }
            Glow { objectName: "EffectLaserGun"; visible: false; size: 180; anchors.centerIn: parent; z: -1 }
            Item { objectName: "Can use"; visible: false; anchors.fill: parent; RedDot {} }
            Item { objectName: "Warn"; visible: false }
            CountBadge { textName: "Text"; text: "0" }
            Label { anchors.horizontalCenter: parent.horizontalCenter; y: 90; size: 26; text: "激光" }
        }
    }

    // Top middle: the next world boss, counted down, and its rank while it is in the room.
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 110 }
        spacing: Theme.gap
        Plate {
            objectName: "rectWorldBossTime"
            visible: false
            kind: Theme.panel; width: 300; height: 64; radius: 32
            Label { objectName: "txtWorldBossTime"; anchors.centerIn: parent; text: "00:00:00"; color: Theme.textGold }
        }
        RoundIconButton { objectName: "btnWorldBoss"; Node.tag: "fishingBtn"; visible: false; size: 84; glyph: "🐲" }
        RoundIconButton { objectName: "btnWorldBossRank"; Node.tag: "fishingBtn"; visible: false; size: 84; glyph: "🏆" }
    }

    // Energy rooms trade won magic value here.
    RoundIconButton {
        objectName: "btnMagic"
        Node.tag: "fishingBtn"
        visible: false
        anchors { right: parent.right; rightMargin: 28; bottom: parent.bottom; bottomMargin: 220 }
        glyph: "🔮"; text: "魔力"
    }

    // Right edge: the room's own buttons slide in beside the switch.
    Item {
        objectName: "movePanel"
        x: root.width - 150
        y: 24
        width: 264
        height: 420

        BareButton {
            objectName: "btnSwitch"
            Node.tag: "fishingBtn"
            width: 84; height: 100
            Plate { anchors.fill: parent; kind: Theme.blue; radius: 20 }
            Glyph { objectName: "Arrows"; anchors.centerIn: parent; size: 52; glyph: "◀️" }
        }
        Column {
            x: 114 + 36
            spacing: 40
            RoundIconButton { objectName: "btnQuit"; Node.tag: "fishingBtn"; size: 96; kind: Theme.red; glyph: "🚪"; text: "离开" }
            RoundIconButton { objectName: "btnMusic"; Node.tag: "fishingBtn"; size: 96; glyph: "⚙️"; text: "设置" }
            RoundIconButton { objectName: "btnFishBook"; Node.tag: "fishingBtn"; size: 96; glyph: "📖"; text: "图鉴" }
            RoundIconButton { objectName: "btnFreeDraw"; Node.tag: "fishingBtn"; size: 96; kind: Theme.purple; glyph: "🎁"; text: "抽奖" }
            RoundIconButton { objectName: "btnSportsCenter"; Node.tag: "fishingBtn"; size: 96; kind: Theme.gold; glyph: "🏅"; text: "比赛" }
        }
    }

    Item { objectName: "top"; anchors.fill: parent }
    // The own catch of the treasure crab opens the treasure game.
    Behaviour { type: "TreasureGameDoor" }
    // A world boss's kill opens the player's result or the ranking.
    Behaviour { type: "WorldBossKillLinks" }

    component Waiting: Label {
        width: 300
        align: Text.AlignHCenter
        text: "等待加入"
        color: Theme.textSoft
        size: Theme.normal
    }

    // One seat's name, coins and diamonds, beside its cannon: to the left of a left seat, to the right of a right one.
    component SeatPanel: Item {
        property int seat: 0
        readonly property bool leftSide: seat === 0 || seat === 3
        readonly property bool atBottom: seat < 2
        visible: false
        Column {
            objectName: "PlayerData"
            visible: false
            spacing: 8
            x: parent.leftSide ? -555 : 255
            y: parent.atBottom ? -190 : 30
            Label { objectName: "Name"; size: Theme.small; text: "" }
            Plate {
                objectName: "rectGold"
                visible: false
                kind: Theme.field; width: 300; height: 52; radius: 26
                Glyph { objectName: "imgGold"; x: -6; anchors.verticalCenter: parent.verticalCenter; size: 60; source: "Art/coin" }
                Label { objectName: "txtGold"; anchors { fill: parent; leftMargin: 60; rightMargin: 18 } align: Text.AlignHCenter; fit: true; color: Theme.textGold; text: "0" }
            }
            Plate {
                kind: Theme.field; width: 300; height: 52; radius: 26
                Glyph { x: -6; anchors.verticalCenter: parent.verticalCenter; size: 56; glyph: "💎" }
                Label { objectName: "txtDiamond"; anchors { fill: parent; leftMargin: 60; rightMargin: 18 } align: Text.AlignHCenter; fit: true; text: "0" }
            }
            Plate {
                objectName: "rectIntegral"
                visible: false
                kind: Theme.field; width: 300; height: 52; radius: 26
                Label { objectName: "txtIntegral"; anchors.centerIn: parent; text: "0"; color: Theme.textGold }
            }
            Plate {
                objectName: "rectBullet"
                visible: false
                kind: Theme.field; width: 300; height: 52; radius: 26
                Label { objectName: "txtBullet"; anchors.centerIn: parent; text: "0" }
            }
        }
    }
}
