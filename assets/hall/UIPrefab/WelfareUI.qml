import QtQuick
import Coral.Kit

Dialog {
    title: "福利中心"

    // The five tabs, in the order of their panels.
    Column {
        id: tabs
        objectName: "togGroup"
        spacing: 20
        ToggleGroup {}
        Tab { objectName: "tog0"; text: "成就"; RedDot { objectName: "RedDot"; visible: false } }
        Tab { objectName: "tog1"; text: "签到"; RedDot { objectName: "RedDot"; visible: false } }
        Tab { objectName: "tog2"; text: "任务"; RedDot { objectName: "RedDot"; visible: false } }
        Tab { objectName: "tog3"; text: "幸运数字"; RedDot { objectName: "RedDot"; visible: false } }
        Tab { objectName: "tog4"; text: "救济金"; RedDot { objectName: "RedDot"; visible: false } }
    }

    // The tabs' panels: each is made from its prefab below the first time its tab opens, so that the screen opens
    // with only the panel that it shows.
    Well {
        objectName: "pages"
        anchors { fill: parent; leftMargin: tabs.width + 28 }
    }

    // Achievements: one kind at a time.
    Prefab {
        name: "panelAchieve"
        Item {
            anchors { fill: parent; margins: Theme.gap }
            Row {
                id: kinds
                objectName: "togGroup"
                spacing: Theme.gap
                ToggleGroup {}
                Tab { objectName: "tog0"; text: "签到"; width: 200; RedDot { objectName: "RedDot"; visible: false } }
                Tab { objectName: "tog1"; text: "捕鱼"; width: 200; RedDot { objectName: "RedDot"; visible: false } }
                Tab { objectName: "tog2"; text: "金币"; width: 200; RedDot { objectName: "RedDot"; visible: false } }
                Tab { objectName: "tog3"; text: "比赛"; width: 200; RedDot { objectName: "RedDot"; visible: false } }
            }
            ScrollView {
                anchors { fill: parent; topMargin: kinds.height + Theme.gap }
                Column { objectName: "content"; width: parent.contentWidth; spacing: Theme.gap }
            }
        }
    }

    // The sign-in cycle: the week's days, and below them the days signed on a stage between the calendar and a gift.
    Prefab {
        name: "panelSign"
        Item {
            anchors { fill: parent; margins: Theme.margin }
            Label { text: "每日签到，连续领取丰厚奖励"; size: Theme.large; anchors.horizontalCenter: parent.horizontalCenter }
            Row {
                objectName: "rectGoods"
                y: 76
                spacing: 12
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Plate {
                id: stage
                kind: Theme.card
                gloss: 0.2
                anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 300; bottom: sign.top; bottomMargin: 28 }
                Glow { anchors.centerIn: count; size: 360; opacity: 0.45 }
                Glyph { source: "UI/Icon/Hall/calendar"; size: 150; anchors { left: parent.left; leftMargin: 48; verticalCenter: parent.verticalCenter } }
                Glyph { source: "UI/Icon/Hall/gift"; size: 150; anchors { right: parent.right; rightMargin: 48; verticalCenter: parent.verticalCenter } }
                Label {
                    text: "已签到"
                    size: Theme.heading
                    anchors { right: count.left; rightMargin: 16; verticalCenter: count.verticalCenter }
                }
                Label {
                    id: count
                    objectName: "txtSignCount"
                    size: Theme.huge
                    color: Theme.textGold
                    anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 60; verticalCenter: parent.verticalCenter }
                }
            }
            Button {
                id: sign
                objectName: "btnSign"
                text: "签到"
                width: 300
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            }
        }
    }

    // Daily and weekly tasks, under the activity bar and its chests.
    Prefab {
        name: "panelTask"
        Item {
            anchors { fill: parent; margins: Theme.gap }
            Column {
                id: pages
                objectName: "togGroup"
                spacing: Theme.gap
                ToggleGroup {}
                Tab { objectName: "tog0"; text: "每日任务"; width: 200; RedDot { objectName: "RedDot"; visible: false } }
                Tab { objectName: "tog1"; text: "每周任务"; width: 200; RedDot { objectName: "RedDot"; visible: false } }
            }
            Card {
                id: activity
                anchors { left: pages.right; leftMargin: Theme.gap; right: parent.right }
                height: 192
                Label { objectName: "ImgFont"; x: 24; y: 18; size: Theme.large }
                Label { objectName: "txtTodayLivenessCount"; x: 190; y: 18; size: Theme.large; color: Theme.textGold }
                Item {
                    id: chests
                    objectName: "slider"
                    x: 40
                    y: 76
                    width: parent.width - 80
                    height: 100
                    ProgressBar {
                        objectName: "activeBar"
                        fillName: "imgActiveFill"
                        width: parent.width
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    // Chests at 30, 60, 90 and 120 of 120.
                    Repeater {
                        model: 4
                        BareButton {
                            objectName: "btn" + index
                            width: 90
                            height: 100
                            x: chests.width * (index + 1) / 4 - width / 2 - (index === 3 ? 40 : 0)
                            Glyph { source: "UI/Icon/Hall/gift"; size: 64; anchors.horizontalCenter: parent.horizontalCenter }
                            Glyph { objectName: "imgOpened"; source: "UI/Icon/Hall/check"; size: 40; x: 50; y: 30; visible: false }
                            Label {
                                objectName: "txtNeed"
                                size: Theme.small
                                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                            }
                        }
                    }
                }
            }
            ScrollView {
                anchors { fill: parent; leftMargin: pages.width + Theme.gap; topMargin: activity.height + Theme.gap }
                Column { objectName: "content"; width: parent.contentWidth; spacing: Theme.gap }
            }
        }
    }

    // The lucky number: seven digits, a chest for each, and the prize.
    Prefab {
        name: "panelShakeNum"
        Item {
            anchors { fill: parent; margins: Theme.margin }
            Label { text: "集齐7位幸运数字，赢取奖金"; size: Theme.large; anchors.horizontalCenter: parent.horizontalCenter }
            Row {
                y: 80
                spacing: 22
                anchors.horizontalCenter: parent.horizontalCenter
                Repeater {
                    model: 7
                    Plate {
                        kind: Theme.slot
                        width: 110
                        height: 120
                        Label {
                            objectName: "txtNumber_" + index
                            anchors.fill: parent
                            align: Text.AlignHCenter
                            size: Theme.huge
                            color: Theme.textGold
                        }
                    }
                }
            }
            // The boxes stand on a shelf under the digits.
            Plate {
                kind: Theme.card
                gloss: 0.2
                y: 214
                height: 200
                anchors { left: parent.left; right: parent.right; leftMargin: 20; rightMargin: 20 }
            }
            Row {
                objectName: "Box"
                y: 254
                spacing: 22
                anchors.horizontalCenter: parent.horizontalCenter
                Repeater {
                    model: 7
                    Item {
                        objectName: "box" + index
                        width: 110
                        height: 110
                        Glow { objectName: "Effect"; size: 150; anchors.centerIn: parent; visible: false }
                        BareButton {
                            objectName: "Box"
                            width: 100; height: 100
                            anchors.centerIn: parent
                            Glyph { source: "UI/Icon/Hall/gift"; size: 100; anchors.centerIn: parent }
                        }
                        Glyph { objectName: "BoxOpen"; source: "UI/Icon/Hall/money_bag"; size: 100; anchors.centerIn: parent; visible: false }
                    }
                }
            }
            Button {
                objectName: "btnGet"
                textName: "txtGet"
                width: 420
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 }
            }
            // In the well's corner, clear of what the panel shows.
            RoundIconButton {
                objectName: "btnHelp"; source: "UI/Icon/Hall/question"; size: 84
                anchors { right: parent.right; rightMargin: Theme.gap - Theme.margin; top: parent.top; topMargin: Theme.gap - Theme.margin }
            }
            PanelFrame {
                objectName: "Explain"
                title: "规则"
                closeName: "btnTipsClose"
                width: 820; height: 460
                anchors.centerIn: parent
                visible: false
                Label {
                    width: parent.width
                    wrap: true
                    text: "1. 每天可以抽取一位幸运数字，共7位。\n2. 每抽出一位数字，可以打开当天的宝箱。\n3. 集齐7位数字后可以领取奖金。"
                }
            }
        }
    }

    // Relief gold for a player who has run out.
    Prefab {
        name: "panelRelief"
        Item {
            anchors { fill: parent; margins: Theme.margin }
            Rays { size: 460; y: -90; opacity: 0.3; anchors.horizontalCenter: parent.horizontalCenter }
            Glyph { source: "UI/Icon/Hall/money_bag"; size: 200; y: 40; anchors.horizontalCenter: parent.horizontalCenter }
            Label {
                text: "金币不足时可以领取救济金"
                size: Theme.heading
                y: 280
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Label {
                objectName: "txtLeft"
                size: Theme.large
                color: Theme.textGold
                y: 360
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Label {
                objectName: "txtHints"
                size: Theme.large
                color: Theme.textSoft
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 44 }
            }
            Button {
                objectName: "ButtonGet"
                text: "领取"
                width: 300
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 }
            }
            // In the well's corner, clear of what the panel shows.
            RoundIconButton {
                objectName: "ButtonHelp"; source: "UI/Icon/Hall/question"; size: 84
                anchors { right: parent.right; rightMargin: Theme.gap - Theme.margin; top: parent.top; topMargin: Theme.gap - Theme.margin }
            }
            PanelFrame {
                objectName: "Explain"
                title: "规则"
                closeName: "btnTipsClose"
                width: 820; height: 460
                anchors.centerIn: parent
                visible: false
                Label {
                    width: parent.width
                    wrap: true
                    text: "1. 金币低于2000时可以领取救济金。\n2. 普通玩家每天可领3次，VIP玩家每天可领5次。"
                }
            }
        }
    }

    Prefab {
        name: "signItem"
        Plate {
            kind: Theme.card
            width: 128
            height: 200
            Label { objectName: "txtDay"; size: Theme.small; y: 12; anchors.horizontalCenter: parent.horizontalCenter }
            ItemCell { size: 104; y: 60; anchors.horizontalCenter: parent.horizontalCenter }
            Plate {
                objectName: "highLight"
                anchors.fill: parent
                topColor: "transparent"
                bottomColor: "transparent"
                lipColor: "transparent"
                edgeColor: Theme.textGold
                edgeWidth: 6
                visible: false
            }
            Glyph { objectName: "imgSigned"; source: "UI/Icon/Hall/check"; size: 56; x: 68; y: 140; visible: false }
        }
    }

    Prefab {
        name: "taskItem"
        Card {
            Row {
                objectName: "awardRoot"
                x: 16
                spacing: 10
                anchors.verticalCenter: parent.verticalCenter
                ItemCell { objectName: "slot0"; size: 110; countName: "txtAwardCount" }
                ItemCell { objectName: "slot1"; size: 110; countName: "txtAwardCount" }
            }
            Label {
                objectName: "txtTask"; x: 266; y: 22; size: Theme.large; fit: true; elide: true
                width: action.x - x - Theme.gap
            }
            ProgressBar {
                objectName: "progress"
                fillName: "imgFill"
                textName: "txtProgress"
                x: 266; y: 90
                width: liveness.x - x - Theme.gap
            }
            // The activity that the task adds, between the bar and the buttons.
            Item {
                id: liveness
                objectName: "imgLiveness"
                width: 110; height: 44
                anchors { right: action.left; rightMargin: Theme.gap }
                y: 86
                Glyph { source: "UI/Icon/Hall/star"; size: 44 }
                Label { objectName: "txtLivenessCount"; x: 48; y: 4; size: Theme.normal; color: Theme.textGold }
            }
            Button {
                id: action
                objectName: "btnGo"; text: "前往"; textName: "txtGo"; kind: Theme.blue; width: 190
                anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
            }
            Button {
                objectName: "btnGet"; text: "领取"; width: 190
                anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
            }
            Label {
                objectName: "btnFinish"; text: "已完成"; size: Theme.large; color: Theme.textGreen
                anchors { right: parent.right; rightMargin: 56; verticalCenter: parent.verticalCenter }
            }
        }
    }

    Prefab {
        name: "shakeNumRun"
        Item {
            anchors.fill: parent
            clip: true
            Column { objectName: "rectList" }
        }
    }
    Prefab {
        name: "digit"
        Label { width: 110; height: 96; align: Text.AlignHCenter; size: Theme.huge; color: Theme.textGold }
    }
}
