import QtQuick
import Coral.Kit

// The guilds to join: six recommended ones, a search by id, quick joining and founding; a guild's details on top.
Dialog {
    id: screen
    title: "公会"
    panelWidth: 1560; panelHeight: 900

    Well {
        id: well
        anchors { fill: parent; bottomMargin: 110 }
        Grid {
            objectName: "GuildListView"
            anchors { fill: parent; margins: Theme.gap }
            columns: 2; spacing: Theme.gap
            Prefab {
                name: "guildListItem"
                Card {
                    width: (well.width - 3 * Theme.gap) / 2; height: 176
                    Picture { objectName: "Badge"; x: 20; width: 120; height: 120; anchors.verticalCenter: parent.verticalCenter }
                    Label { objectName: "GuildName"; x: 160; y: 18; width: 300; size: Theme.large; fit: true }
                    Label { objectName: "FontLevel"; x: 480; y: 22; color: Theme.textGold }
                    Label { objectName: "PresidentName"; x: 160; y: 72; width: 330; size: Theme.small; color: Theme.textSoft; elide: true }
                    Label { objectName: "FontNumber"; x: 160; y: 118; size: Theme.small }
                    Button {
                        objectName: "Apply"; text: "申请"; width: 170
                        anchors { right: parent.right; rightMargin: 20; bottom: parent.bottom; bottomMargin: 20 }
                    }
                    Picture {
                        objectName: "Applied"; source: "UI/Icon/Hall/check"; width: 72; height: 72
                        anchors { right: parent.right; rightMargin: 68; bottom: parent.bottom; bottomMargin: 24 }
                        Label { text: "已申请"; size: Theme.small; color: Theme.textGreen; anchors { right: parent.left; verticalCenter: parent.verticalCenter } }
                    }
                }
            }
        }
    }

    Row {
        anchors { left: parent.left; bottom: parent.bottom }
        spacing: Theme.gap
        InputField { objectName: "InputGuildId"; placeholder: "输入公会ID"; digitsOnly: false; width: 380 }
        Button { objectName: "SearchButton"; text: "查找"; kind: Theme.blue; width: 180 }
    }
    Row {
        anchors { right: parent.right; bottom: parent.bottom }
        spacing: Theme.gap
        Button { objectName: "ButtonBatchChange"; text: "换一批"; kind: Theme.blue; width: 200 }
        Button { objectName: "ButtonQuickEntry"; text: "快速加入"; kind: Theme.green; width: 220 }
        Button { objectName: "ButtonCreate"; text: "创建公会"; width: 220 }
    }

    // On the screen itself rather than in the panel, so that it covers the panel's title and close button too.
    Item {
        objectName: "guildApplication"
        parent: screen
        visible: false
        anchors.fill: parent
        Scrim {}
        PanelFrame {
            width: 1100; height: 720
            anchors.centerIn: parent
            title: "公会详情"; closeName: "CloseButton"
            Picture { objectName: "Badge"; x: 60; y: 110; width: 180; height: 180 }
            Label { objectName: "FontLevel"; x: 60; y: 300; width: 180; align: Text.AlignHCenter; color: Theme.textGold }
            Column {
                x: 290; y: 100; spacing: 14
                Label { objectName: "GuildName"; width: 520; size: Theme.heading; fit: true }
                Row { spacing: 8; Label { text: "公会ID:"; color: Theme.textSoft } Label { objectName: "FontGuildId" } }
                Row { spacing: 8; Label { text: "会长:"; color: Theme.textSoft } Label { objectName: "PresidentName" } }
                Row { spacing: 8; Label { text: "人数:"; color: Theme.textSoft } Label { objectName: "FontNumber" } }
                Row { spacing: 30; Label { objectName: "FontLimtiUserLevel" } Label { objectName: "FontLimtiUserVIP" } Label { objectName: "FontGuildVIP"; text: "" } }
            }
            Label { objectName: "AutoJoin"; text: "无需审核"; color: Theme.textGreen; x: 820; y: 112 }
            // The declaration between the details and the button, clear of both.
            Well {
                x: 60; y: 384; width: 980; height: 112
                Label { objectName: "FontDeclaration"; x: Theme.gap; y: Theme.gap; width: 948; height: 80; wrap: true; fit: true; size: Theme.small }
            }
            Button { objectName: "ButtonApply"; text: "申请加入"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }
        }
    }
}
