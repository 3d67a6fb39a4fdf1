// The free match's info screen: the reward cards with today's leaders, the player's day, and the entry button.
import QtQuick
import Coral.Kit

Dialog {
    title: "免费赛"
    panelWidth: 1500
    panelHeight: 900

    MatchInfoFrame {
        anchors.fill: parent
        scrollName: "Scroll View"
        emblem: "UI/Icon/Hall/rod"
        Plate {
            anchors { left: parent.left; bottom: parent.bottom }
            width: 740; height: 100; radius: 24; kind: Theme.slot
            Glyph { x: 16; size: 48; source: "UI/Icon/Hall/calendar"; anchors.verticalCenter: parent.verticalCenter }
            Label { x: 72; anchors.verticalCenter: parent.verticalCenter; text: "我的今日"; size: Theme.normal; color: Theme.textGold }
            Row {
                x: 230; anchors.verticalCenter: parent.verticalCenter
                spacing: 50
                MatchInfoFrame.InfoLine { caption: "今日积分"; valueName: "txtTodayScore" }
                MatchInfoFrame.InfoLine { caption: "今日排名"; valueName: "txtTodayRank" }
            }
        }
    }
}
