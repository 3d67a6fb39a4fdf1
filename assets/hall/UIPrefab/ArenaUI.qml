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
        // What swims beside the card's emblem.
        property alias leftArt: leftArt.source
        property alias rightArt: rightArt.source
        width: 620
        height: 680
        Plate { anchors { fill: parent; margins: 6 } radius: 24; edgeWidth: 0; topColor: card.shadeTop; bottomColor: card.shadeBottom; gloss: 0.3 }
        Rays { anchors.horizontalCenter: parent.horizontalCenter; y: -40; size: 420; opacity: 0.25 }
        Glow { anchors.horizontalCenter: parent.horizontalCenter; y: 30; size: 340; opacity: 0.55 }
        Picture { id: leftArt; x: 30; y: 200; width: 150; height: 110; mode: Picture.Fit }
        Picture { id: rightArt; x: parent.width - 180; y: 60; width: 150; height: 110; mode: Picture.Fit; mirror: true }
        Glyph { id: icon; anchors.horizontalCenter: parent.horizontalCenter; y: 50; size: 240 }
        Label { id: heading; anchors.horizontalCenter: parent.horizontalCenter; y: 320; size: Theme.heading; color: Theme.textGold }
        Plate {
            kind: Theme.well
            width: 540; height: 130
            anchors.horizontalCenter: parent.horizontalCenter
            y: 396
            opacity: 0.8
        }
        Label { id: lines; anchors.horizontalCenter: parent.horizontalCenter; y: 416; width: 520; wrap: true; align: Text.AlignHCenter; size: Theme.normal }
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
            width: 620; height: 680
            Row {
                objectName: "content"
                MatchCard {
                    objectName: "cardFree"
                    leftArt: "UI/HandBook/Clownfish"; rightArt: "UI/HandBook/Tang"
                    heading: "免费赛"; source: "UI/Icon/Hall/rod"; shadeTop: "#2a9be0"; shadeBottom: "#0d4a9a"
                    lines: "固定炮倍，限量炮弹\n按积分排名领取奖券"
                }
            }
        }
        ScrollView {
            objectName: "scrollViewPrize"
            horizontal: true
            width: 620; height: 680
            Row {
                objectName: "content"
                MatchCard {
                    objectName: "cardPrize"
                    leftArt: "UI/Icon/Item/Ico_Shop_Gold_01"; rightArt: "UI/HandBook/GoldCarp"
                    heading: "大奖赛"; source: "UI/Icon/Hall/trophy"; shadeTop: "#9b55e0"; shadeBottom: "#4a1a8a"
                    lines: "赢取金币与积分\n周冠军独得紫金弹头"
                }
            }
        }
    }
}
