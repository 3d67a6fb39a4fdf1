// The match hall: the player's gold and diamonds over a card for each match, whose button enters that match.
import QtQuick
import Coral.Kit

Dialog {
    title: "比赛场"
    panelWidth: 1500
    panelHeight: 900

    component MatchCard: Card {
        id: card
        property alias heading: heading.text
        property alias source: icon.source
        property alias lines: lines.text
        property color shadeTop
        property color shadeBottom
        width: 620
        height: 560
        Plate { anchors { fill: parent; margins: 6 } radius: 24; edgeWidth: 0; topColor: card.shadeTop; bottomColor: card.shadeBottom; gloss: 0.3 }
        Glow { anchors.horizontalCenter: parent.horizontalCenter; y: 20; size: 300; opacity: 0.5 }
        Glyph { id: icon; anchors.horizontalCenter: parent.horizontalCenter; y: 50; size: 180 }
        Label { id: heading; anchors.horizontalCenter: parent.horizontalCenter; y: 250; size: Theme.heading; color: Theme.textGold }
        Label { id: lines; anchors.horizontalCenter: parent.horizontalCenter; y: 320; width: 520; wrap: true; align: Text.AlignHCenter; size: Theme.small }
        Button {
            objectName: "Attend"
            text: "参加比赛"
            width: 280; height: 96
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
        }
    }

    Row {
        anchors { right: parent.right; top: parent.top }
        spacing: Theme.margin
        CurrencyPill { width: 300; height: 64; source: "UI/Icon/Item/Ico_Common_Gold_00"; textName: "CoinShowText"; text: "0" }
        CurrencyPill { width: 300; height: 64; source: "UI/Icon/Item/Ico_Common_Diamond_00"; textName: "DiamondShowText"; text: "0" }
    }

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        spacing: 60
        ScrollView {
            objectName: "scrollViewFree"
            horizontal: true
            width: 620; height: 560
            Row {
                objectName: "content"
                MatchCard {
                    objectName: "cardFree"
                    heading: "免费赛"; source: "UI/Icon/Hall/rod"; shadeTop: "#2a9be0"; shadeBottom: "#0d4a9a"
                    lines: "固定炮倍，限量炮弹\n按积分排名领取奖券"
                }
            }
        }
        ScrollView {
            objectName: "scrollViewPrize"
            horizontal: true
            width: 620; height: 560
            Row {
                objectName: "content"
                MatchCard {
                    objectName: "cardPrize"
                    heading: "大奖赛"; source: "UI/Icon/Hall/trophy"; shadeTop: "#9b55e0"; shadeBottom: "#4a1a8a"
                    lines: "赢取金币与积分\n周冠军独得紫金弹头"
                }
            }
        }
    }
}
