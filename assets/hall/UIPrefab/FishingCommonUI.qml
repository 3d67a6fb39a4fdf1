// The normal room's heads-up layer over the fishing scene: the four seat panels, the auto-fire toggle, the sliding
// panel of room buttons at the right edge, the laser charge, the world boss's count-down and the effect layers.
// Only its controls catch the pointer, so a press on the open sea fires the cannon.
import QtQuick
import Coral.Kit

Item {
    id: root
    anchors.fill: parent
    // A match counts its shots one by one, so its rooms offer no penetrating fire.
    property bool offersPenetrate: true
    // The seats shrink and close up on a screen narrower than 16:9, and keep clear of the insets, as the fishing
    // scene's cannons do.
    readonly property real seatFit: Math.min(1, SafeArea.centredWidth / 1920)
    readonly property real seatBottom: height - SafeArea.bottom
    // Where a world boss's blood bar may reach, which the bar reads from the screen it stands in: not over the top
    // right seat's balances, and not over the panels beside the left column where the bar, its bottom so low, reaches
    // down to them: the bonus-pool panel on a phone's insets, the unlock panel above it at 4:3. The two stand one
    // above the other, as wide.
    readonly property real bossBarRightLimit: width / 2 + (367 + 175) * seatFit - 6
    function bossBarLeftLimit(bottom) { return unlockPanel.y < bottom + 6 ? freeDraw.x + freeDraw.width + 6 : 0 }

    // The layers under the controls, from below: coins, drops and flashes; big wins, bombs and the full-screen
    // effects; what a catch pays; what the fish say. Each stands at the depth of its layer (room_layers.h).
    Item { objectName: "down"; anchors.fill: parent; z: -2 }
    Item { objectName: "up"; anchors.fill: parent; z: -2 }
    Item { objectName: "amounts"; anchors.fill: parent; z: -1 }
    Item { objectName: "fishTalk"; anchors.fill: parent; z: -1 }

    // The seats, where the fishing scene puts the cannons: 0 and 1 along the bottom, 2 and 3 across at the top.
    Item {
        objectName: "fishRoomPlayersProperty"
        anchors.fill: parent
        Behaviour { type: "FishRoomPlayersProperty" }

        // A seat's panel is a node, whose scale the code owns from its creation on: the shrinking lies on an unnamed item
        // around it, so that it follows the window both ways.
        Item { x: root.width / 2 - 367 * root.seatFit; y: root.seatBottom; scale: root.seatFit; transformOrigin: Item.TopLeft; SeatPanel { objectName: "site0"; seat: 0 } }
        Item { x: root.width / 2 + 367 * root.seatFit; y: root.seatBottom; scale: root.seatFit; transformOrigin: Item.TopLeft; SeatPanel { objectName: "site1"; seat: 1 } }
        Item { x: root.width / 2 + 367 * root.seatFit; y: SafeArea.top; scale: root.seatFit; transformOrigin: Item.TopLeft; SeatPanel { objectName: "site2"; seat: 2 } }
        Item { x: root.width / 2 - 367 * root.seatFit; y: SafeArea.top; scale: root.seatFit; transformOrigin: Item.TopLeft; SeatPanel { objectName: "site3"; seat: 3 } }

        Waiting { objectName: "AwaitPlayer0"; x: root.width / 2 - 367 * root.seatFit - width / 2; y: root.seatBottom - 150 }
        Waiting { objectName: "AwaitPlayer1"; x: root.width / 2 + 367 * root.seatFit - width / 2; y: root.seatBottom - 150 }
        Waiting { objectName: "AwaitPlayer2"; x: root.width / 2 + 367 * root.seatFit - width / 2; y: SafeArea.top + 40 }
        Waiting { objectName: "AwaitPlayer3"; x: root.width / 2 - 367 * root.seatFit - width / 2; y: SafeArea.top + 40 }

        // The own player's match box, shown in match rooms only.
        Plate {
            objectName: "rectRewardRoom"
            visible: false
            kind: Theme.panel
            // Right of the left-edge buttons, above the own seat's name.
            width: 260; height: 110; radius: 24
            Edge.left: 170
            Edge.bottom: 196
            Grid {
                anchors.centerIn: parent
                columns: 2; columnSpacing: 16; rowSpacing: 4
                Label { text: "积分"; size: Theme.small; color: Theme.textSoft }
                Label { objectName: "txtRewardIntegral"; text: "0"; color: Theme.textGold; size: Theme.small }
                Label { text: "子弹"; size: Theme.small; color: Theme.textSoft }
                Label { objectName: "txtRewardBullet"; text: "0"; size: Theme.small }
            }
        }
        Item { objectName: "rectFreeRoom"; visible: false; Label { objectName: "txtFreeIntegral"; visible: false; text: "0" } }
    }

    // Left edge: gun unlock and the bonus draw, each with the panel that slides out beside it (below); the auto-fire
    // toggle, the laser and the multiple-hit rate. It stands between the top left seat's balances and the own seat's
    // name: where the window's insets leave less height than it takes with its last caption, it shrinks about its top
    // left corner to fill that band, and the panels beside it follow its buttons.
    Column {
        id: leftColumn
        readonly property real bandTop: SafeArea.top + 154 * root.seatFit + 28
        readonly property real bandBottom: root.seatBottom - 188 * root.seatFit - 6
        // Its last caption hangs this far below it.
        readonly property real captionBelow: 26
        readonly property real fit: Math.min(1, (bandBottom - bandTop) / (height + captionBelow))
        Edge.left: 28
        y: Math.max(bandTop, Math.min(bandBottom - (height + captionBelow) * fit,
                                      root.height / 2 - 20 + (SafeArea.top - SafeArea.bottom) / 2 - height / 2))
        scale: fit
        transformOrigin: Item.TopLeft
        spacing: 44
        Item {
            id: gunForgeSlot
            objectName: "rectGunForge"
            width: 100; height: 100
            RoundIconButton {
                objectName: "btnExpandUnlock"; Node.tag: "fishingBtn"
                source: "UI/Icon/Hall/lock_open"; text: "解锁"
                RedDot { objectName: "RedDot_Forge"; Node.tag: "fishingRedDot" }
            }
        }
        Item {
            id: drawSlot
            width: 100; height: 100
            RoundIconButton {
                objectName: "btnChouHuaFei"; Node.tag: "fishingBtn"
                source: "UI/Icon/Hall/gift"; text: "抽奖"
                RedDot { objectName: "RedDot_FreeDraw"; Node.tag: "fishingRedDot" }
            }
        }
        // Automatic fire, and beside it penetrating fire, whose bullets fly on through the fish, each hit paid.
        Row {
            spacing: 24
            BareToggle {
                id: auto
                objectName: "togAuto"
                width: 100; height: 100
                Plate {
                    anchors.fill: parent; radius: 50; edgeWidth: 4; gloss: 0.25
                    kind: auto.isOn ? Theme.gold : Theme.orb
                    Glyph { anchors.centerIn: parent; size: 66; source: "UI/Room/lightning" }
                }
                Label { objectName: "txtAuto"; anchors.horizontalCenter: parent.horizontalCenter; y: 90; size: 26; text: auto.isOn ? "自动中" : "自动" }
            }
            BareToggle {
                id: pierce
                objectName: "togPenetrate"
                visible: root.offersPenetrate
                width: 100; height: 100
                Plate {
                    anchors.fill: parent; radius: 50; edgeWidth: 4; gloss: 0.25
                    kind: pierce.isOn ? Theme.gold : Theme.orb
                    Glyph { anchors.centerIn: parent; size: 70; source: "UI/Icon/Item/Ico_Skill_Pierce" }
                }
                Label { objectName: "txtPenetrate"; anchors.horizontalCenter: parent.horizontalCenter; y: 90; size: 26; text: pierce.isOn ? "穿透中" : "穿透" }
            }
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
            Glyph { anchors.centerIn: parent; size: 66; source: "UI/Room/trident" }
            Glow { objectName: "EffectLaserGun"; visible: false; size: 180; anchors.centerIn: parent; z: -1 }
            Item { objectName: "Can use"; visible: false; anchors.fill: parent; RedDot {} }
            Item { objectName: "Warn"; visible: false }
            CountBadge { textName: "Text"; text: "0" }
            Label { anchors.horizontalCenter: parent.horizontalCenter; y: 90; size: 26; text: "激光" }
        }
        // The multiple-hit rate in force; the rates to choose from open beside it (below).
        Item {
            id: rateSlot
            width: 100; height: 100
            BareButton {
                objectName: "selectRate"
                width: 100; height: 100
                Plate { anchors.fill: parent; radius: 50; edgeWidth: 4; kind: Theme.orb }
                Label { objectName: "txtCurRate"; anchors.centerIn: parent; size: Theme.small; color: Theme.textGold; text: "1倍" }
                Label { objectName: "txtCaption"; anchors.horizontalCenter: parent.horizontalCenter; y: 90; size: 26; text: "倍击" }
            }
        }
    }

    // The panels that slide out beside the unlock and the bonus-draw buttons, which the room draws as panels. The
    // first shows the next gun value: its price in diamonds, or what the unlock pays once they are there. It is
    // hidden with "rectGunForge".
    BareButton {
        id: unlockPanel
        objectName: "btnUnlock"; Node.tag: "fishingBtn"
        Node.pivot: Qt.point(0, 0.5)
        x: leftColumn.x + (gunForgeSlot.x + 100) * leftColumn.fit + 20; y: leftColumn.y + (gunForgeSlot.y + 50) * leftColumn.fit - 70; width: 420; height: 140
        // A panel of the room, drawn over its notices (room_layers.h).
        z: 2
        Plate { anchors.fill: parent; kind: Theme.panel; radius: 28 }
        Glow { objectName: "particleUnlockAchieve"; visible: false; size: 300; x: 60; y: -80 }
        Picture { objectName: "imgForgeIcon"; x: 14; y: 20; width: 100; height: 100; source: "Art/Cannon/barrel_01" }
        Label { objectName: "imgForgeFont"; x: 130; y: 12; size: Theme.small; color: Theme.textGold; text: "解锁炮倍" }
        Label { objectName: "txtUnLockGun"; x: 270; y: 8; size: Theme.large; color: Theme.textGold; text: "20" }
        Picture { objectName: "imgUnLockLine"; x: 130; y: 58; width: 270; height: 4; source: "Art/Effect/beam" }
        Item {
            objectName: "undercondition"
            x: 130; y: 72; width: 270; height: 52
            ProgressBar { width: 270; fillName: "fill"; textName: "txtNeedCount" }
        }
        Item {
            objectName: "dercondition"
            visible: false
            x: 130; y: 72; width: 270; height: 52
            Row {
                spacing: 8
                Label { text: "送"; size: Theme.small }
                Glyph { size: 40; source: "Art/coin" }
                Label { objectName: "txtGiveGoldCount"; size: Theme.small; color: Theme.textGold; text: "0" }
            }
        }
    }
    // The bonus pool: the fish still to catch before a free draw, then the draw itself.
    BareButton {
        id: freeDraw
        objectName: "btnFreeDraw"; Node.tag: "fishingBtn"
        Node.pivot: Qt.point(0, 0.5)
        x: leftColumn.x + (drawSlot.x + 100) * leftColumn.fit + 20; y: leftColumn.y + (drawSlot.y + 50) * leftColumn.fit - 70; width: 420; height: 140
        // A panel of the room, drawn over its notices (room_layers.h).
        z: 2
        Plate { anchors.fill: parent; kind: Theme.panel; radius: 28 }
        Glow { objectName: "particleDrawAchieve"; visible: false; size: 300; x: 60; y: -80 }
        Label { x: 24; y: 12; size: Theme.small; text: "奖池" }
        Label { objectName: "txtPoolGold"; x: 100; y: 8; size: Theme.large; color: Theme.textGold; text: "0" }
        Item {
            objectName: "unFreeDraw"
            x: 24; y: 72; width: 372; height: 52
            ProgressBar { width: 372; fillName: "fill"; textName: "txtFishCount" }
        }
        Plate {
            objectName: "imgFreeDraw"
            visible: false
            x: 24; y: 68; width: 372; height: 60; radius: 30
            kind: Theme.gold
            Label { anchors.centerIn: parent; text: "免费抽奖"; color: "#6b3a00"; outline: "#fff3c4" }
        }
    }

    // The multiple-hit rates to choose from, beside their button, which the room draws as a panel.
    Row {
        objectName: "rateParts"
        Node.pivot: Qt.point(0, 0.5)
        scale: 0
        x: leftColumn.x + (rateSlot.x + 100) * leftColumn.fit + 20; y: leftColumn.y + (rateSlot.y + 50) * leftColumn.fit - 44
        // A panel of the room, drawn over its notices (room_layers.h).
        z: 2
        spacing: 12
        RatePart { objectName: "rate0"; rate: "2倍" }
        RatePart { objectName: "rate1"; rate: "3倍" }
        RatePart { objectName: "rate2"; rate: "5倍" }
    }

    // Right edge: the items, each with what is held or what a use costs, and the warheads' panel. Two rows, so that
    // the grid stays clear of the bottom right seat's name and coins, and low enough that the counts on the first row
    // stand well clear of the captions above them: the open menu's last button and the warheads' or magic button.
    Column {
        Edge.right: 24
        Edge.top: 576
        spacing: 34
        Row {
            // Each row keeps to the right edge when a room hides some of its items.
            anchors.right: parent.right
            spacing: 24
            layoutDirection: Qt.RightToLeft
            ItemButton { objectName: "btnItem_1_1"; source: "UI/Icon/Item/Ico_Skill_Lock"; text: "锁定" }
            ItemButton { objectName: "btnItem_1_2"; source: "UI/Icon/Item/Ico_Skill_Frozen"; text: "冰冻" }
            ItemButton { objectName: "btnItem_1_4"; source: "UI/Icon/Item/Ico_Skill_Rage"; text: "狂暴" }
            // The energy room's own summons, at the far end of each row.
            ItemButton { objectName: "btnItem_1_16"; visible: false; source: "UI/Icon/Item/Ico_Skill_Conch"; text: "号角" }
        }
        Row {
            anchors.right: parent.right
            spacing: 24
            layoutDirection: Qt.RightToLeft
            ItemButton { objectName: "btnItem_1_3"; source: "UI/Icon/Item/Ico_Skill_Summon"; text: "召唤" }
            ItemButton { objectName: "btnItem_1_5"; source: "UI/Icon/Item/Ico_Skill_Clone"; text: "分身" }
            ItemButton { objectName: "btnItem_1_15"; source: "UI/Icon/Item/Ico_Skill_Multiple"; text: "倍击" }
            ItemButton { objectName: "btnItem_1_17"; visible: false; source: "UI/Icon/Item/Ico_Skill_Lamp"; text: "神灯" }
        }
    }
    RoundIconButton {
        objectName: "btnChoose"; Node.tag: "fishingBtn"
        Edge.right: 148; Edge.top: 380
        size: 100; kind: Theme.red; iconSize: 84; source: "UI/Icon/Item/Ico_Bomb_L_02"; text: "弹头"; textName: "txtCaption"
    }
    BareButton {
        objectName: "btnBomb"; Node.tag: "fishingBtn"
        // A panel, drawn over the notices (room_layers.h).
        z: 2
        Node.pivot: Qt.point(1, 0.5)
        Edge.right: 270; Edge.top: 356
        width: 520; height: 160
        Plate { anchors.fill: parent; kind: Theme.panel; radius: 28 }
        // A warhead's drawing is slim, so it is drawn large, with its count below where it hides none of it.
        Row {
            anchors { centerIn: parent; verticalCenterOffset: -10 }
            spacing: 24
            ItemButton { objectName: "btnItem_1_6"; size: 100; iconSize: 96; countBelow: true; source: "UI/Icon/Item/Ico_Bomb_L_00"; text: "" }
            ItemButton { objectName: "btnItem_1_7"; size: 100; iconSize: 96; countBelow: true; source: "UI/Icon/Item/Ico_Bomb_L_01"; text: "" }
            ItemButton { objectName: "btnItem_1_8"; size: 100; iconSize: 96; countBelow: true; source: "UI/Icon/Item/Ico_Bomb_L_02"; text: "" }
            ItemButton { objectName: "btnItem_1_9"; size: 100; iconSize: 96; countBelow: true; source: "UI/Icon/Item/Ico_Bomb_L_03"; text: "" }
        }
    }

    // Asks the server for a tide; shown only on a test build of the screen.
    Button { objectName: "tideTest"; visible: false; text: "鱼潮"; anchors.horizontalCenter: parent.horizontalCenter; Edge.top: 200 }

    // Top middle: the next world boss, counted down, and its rank while it is in the room. It stands between the top
    // seats' cannons. On a screen narrower than 16:9 the middle comes so close to the left column that the count-down
    // reaches in over the unlock panel open beside it, which the column, risen with the shrinking seats, holds at the
    // count-down's height; a notch pushes the panel further in. There the row shrinks and rises with the seats, about
    // its top's middle, and so stays between their cannons and above the panel.
    Row {
        readonly property bool overUnlockPanel: x < unlockPanel.x + unlockPanel.width + Theme.gap
        readonly property real fit: overUnlockPanel ? root.seatFit : 1
        anchors.horizontalCenter: parent.horizontalCenter
        Edge.top: 110 * fit
        scale: fit
        transformOrigin: Item.Top
        spacing: Theme.gap
        Plate {
            objectName: "rectWorldBossTime"
            visible: false
            kind: Theme.panel; width: 300; height: 64; radius: 32
            Label { objectName: "txtWorldBossTime"; anchors.centerIn: parent; text: "00:00:00"; color: Theme.textGold }
        }
        RoundIconButton { objectName: "btnWorldBoss"; Node.tag: "fishingBtn"; visible: false; size: 84; iconSize: 66; source: "UI/Room/dragon" }
        RoundIconButton { objectName: "btnWorldBossRank"; Node.tag: "fishingBtn"; visible: false; size: 84; source: "UI/Icon/Hall/trophy" }
    }

    // Energy rooms trade won magic value here, where the other rooms keep their warheads.
    RoundIconButton {
        objectName: "btnMagic"
        Node.tag: "fishingBtn"
        visible: false
        Edge.right: 148; Edge.top: 380
        size: 100; kind: Theme.purple; source: "UI/Icon/Item/Ico_Common_Magic_00"; text: "魔力"; textName: "txtCaption"
    }

    // Right edge: the room's own buttons slide in beside the switch. Shut, they wait beyond the safe area's right side,
    // where nothing of them shows in the inset.
    Item {
        anchors { fill: parent; rightMargin: SafeArea.right }
        clip: true
        // The menu shrinks with the seats, about the safe area's top right corner, so that open it leaves the top right
        // seat's name and balances clear at every width. The panel is a node that code slides along, from its place
        // shut at 0: the holder keeps it at the right side and its scale, as the window changes, open or shut.
        Item {
            anchors.right: parent.right
            y: SafeArea.top
            width: 150
            height: 444
            scale: root.seatFit
            transformOrigin: Item.TopRight
            Item {
                objectName: "movePanel"
                y: 24
                width: 264
                height: 420

                BareButton {
                    objectName: "btnSwitch"
                    Node.tag: "fishingBtn"
                    width: 84; height: 100
                    Plate { anchors.fill: parent; kind: Theme.blue; radius: 20 }
                    Glyph { objectName: "Arrows"; anchors.centerIn: parent; size: 60; source: "UI/Room/chevron" }
                }
                Column {
                    // Room for each caption between the buttons.
                    x: 114 + 36
                    spacing: 40
                    RoundIconButton { objectName: "btnQuit"; Node.tag: "fishingBtn"; size: 84; kind: Theme.red; source: "UI/Icon/Hall/door"; text: "离开"; textName: "txtCaption" }
                    RoundIconButton { objectName: "btnMusic"; Node.tag: "fishingBtn"; size: 84; source: "UI/Icon/Hall/gear"; text: "设置"; textName: "txtCaption" }
                    RoundIconButton { objectName: "btnFishBook"; Node.tag: "fishingBtn"; size: 84; source: "UI/Room/book"; text: "图鉴"; textName: "txtCaption" }
                    RoundIconButton { objectName: "btnSportsCenter"; Node.tag: "fishingBtn"; size: 84; kind: Theme.gold; source: "UI/Icon/Rank/flag_1"; text: "比赛"; textName: "txtCaption" }
                }
            }
        }
    }

    // The layers over the controls: notices, banners and prompts; then the panels, the wheels among them.
    Item { objectName: "effect"; anchors.fill: parent; z: 1 }
    Item { objectName: "top"; anchors.fill: parent; z: 2 }

    // An item's button: the count held over the count a use takes, or the price of a use; its fill drains while the
    // item cools down.
    component ItemButton: RoundIconButton {
        id: item
        Node.tag: "fishingBtn"
        size: 100
        // The items' drawings are discs of their own, set in the button's ring.
        iconSize: 80
        textName: "txtCaption"
        // The count at the foot of the button rather than at its corner.
        property bool countBelow: false
        Item {
            objectName: "imgCoolDown"
            anchors.fill: parent
            Plate {
                objectName: "imgFill"
                anchors.fill: parent
                radius: item.size / 2; edgeWidth: 0
                opacity: 0.75; kind: Theme.well
                fillMethod: Picture.Radial; fillAmount: 0
            }
        }
        CountBadge {
            textName: "txtCount"; text: "0/1"
            x: item.countBelow ? (item.width - width) / 2 : item.width - width + 10
            y: item.countBelow ? item.height - 10 : -4
        }
        Plate {
            objectName: "imgNeed"
            visible: false
            x: parent.width - width + 14; y: -6; width: 70; height: 36; radius: 18
            kind: Theme.field; edgeColor: "white"
            Row {
                anchors.centerIn: parent
                spacing: 2
                Glyph { size: 26; source: "UI/Icon/Item/Ico_Common_Diamond_00" }
                Label { objectName: "txtNeedCount"; size: 22; text: "0" }
            }
        }
    }

    component RatePart: BareButton {
        property alias rate: label.text
        width: 110; height: 88
        Plate { objectName: "normal"; anchors.fill: parent; kind: Theme.blue; radius: 24 }
        Plate { objectName: "selected"; visible: false; anchors.fill: parent; kind: Theme.gold; radius: 24 }
        Glyph { objectName: "locked"; visible: false; x: parent.width - 40; y: -8; size: 44; source: "UI/Icon/Hall/lock" }
        Label { id: label; anchors.centerIn: parent; size: Theme.normal }
    }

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
            // The top right seat's stands nearer its cannon, so that the open menu at the right edge leaves it clear.
            x: parent.leftSide ? -555 : parent.atBottom ? 255 : 175
            // A bottom seat's grows upward, so that a match's third box stays on screen. The top left seat's sits high,
            // clear of the unlock button; the top right one's below the menu's arrow.
            y: parent.atBottom ? -height - 38 : parent.leftSide ? 4 : 140
            // As wide as the boxes below it: a long name ends in an ellipsis rather than running off the screen.
            Label { objectName: "Name"; width: 300; size: Theme.small; elide: true; text: "" }
            Plate {
                objectName: "rectGold"
                visible: false
                kind: Theme.field; width: 300; height: 52; radius: 26
                Glyph { objectName: "imgGold"; x: -6; anchors.verticalCenter: parent.verticalCenter; size: 60; source: "Art/coin" }
                Label { objectName: "txtGold"; anchors { fill: parent; leftMargin: 60; rightMargin: 18 } align: Text.AlignHCenter; fit: true; color: Theme.textGold; text: "0" }
            }
            Plate {
                kind: Theme.field; width: 300; height: 52; radius: 26
                Glyph { x: -6; anchors.verticalCenter: parent.verticalCenter; size: 56; source: "UI/Icon/Item/Ico_Common_Diamond_00" }
                Label { objectName: "txtDiamond"; anchors { fill: parent; leftMargin: 60; rightMargin: 18 } align: Text.AlignHCenter; fit: true; text: "0" }
            }
            // A match's score and shots left, each named, as the bare numbers under the coins would say nothing.
            Plate {
                objectName: "rectIntegral"
                visible: false
                kind: Theme.field; width: 300; height: 52; radius: 26
                Label { x: 22; anchors.verticalCenter: parent.verticalCenter; size: Theme.small; color: Theme.textSoft; text: "积分" }
                Label { objectName: "txtIntegral"; anchors { fill: parent; leftMargin: 80; rightMargin: 18 } align: Text.AlignHCenter; fit: true; text: "0"; color: Theme.textGold }
            }
            Plate {
                objectName: "rectBullet"
                visible: false
                kind: Theme.field; width: 300; height: 52; radius: 26
                Label { x: 22; anchors.verticalCenter: parent.verticalCenter; size: Theme.small; color: Theme.textSoft; text: "子弹" }
                Label { objectName: "txtBullet"; anchors { fill: parent; leftMargin: 80; rightMargin: 18 } align: Text.AlignHCenter; fit: true; text: "0" }
            }
        }
    }
}
