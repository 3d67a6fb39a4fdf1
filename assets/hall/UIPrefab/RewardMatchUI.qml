// The prize match's info screen: the free match's, with the week's champion and the day's first-score gift.
import QtQuick
import Coral.Kit

Dialog {
    title: "大奖赛"
    panelWidth: 1500
    panelHeight: 900

    MatchInfoFrame {
        anchors.fill: parent
        scrollName: "rectRankScroll"
        emblem: "UI/Icon/Hall/trophy"
        Column {
            anchors { left: parent.left; leftMargin: 10; top: parent.top; topMargin: 68 }
            spacing: 10
            Row {
                spacing: 40
                Label { objectName: "txtDayTime"; size: Theme.normal }
                MatchInfoFrame.InfoLine { caption: "日积分"; valueName: "txtDayScore" }
                MatchInfoFrame.InfoLine { caption: "日排名"; valueName: "txtDayRank" }
                MatchInfoFrame.InfoLine { caption: "周积分"; valueName: "txtWeekScore" }
            }
            Label { objectName: "txtTips"; size: Theme.small; color: Theme.textSoft }
        }
        Plate {
            anchors { left: parent.left; bottom: parent.bottom }
            width: 740; height: 100; radius: 24; kind: Theme.purple
            Glyph { x: 14; size: 48; source: "UI/Icon/Hall/crown"; anchors.verticalCenter: parent.verticalCenter }
            Label { x: 68; anchors.verticalCenter: parent.verticalCenter; text: "周冠军"; size: Theme.normal; color: Theme.textGold }
            Column {
                x: 210; anchors.verticalCenter: parent.verticalCenter
                Label { objectName: "txtWeekPlayerName"; width: 230; elide: true; size: Theme.small }
                Label { objectName: "txtWeekIntegral"; size: Theme.small; color: Theme.textGold; text: "0" }
            }
            Picture { objectName: "imgChampionReward"; x: 460; anchors.verticalCenter: parent.verticalCenter; width: 84; height: 84; mode: Picture.Fit }
            Column {
                x: 556; anchors.verticalCenter: parent.verticalCenter
                Label { objectName: "txtChampionRewardName"; width: 164; elide: true; size: Theme.small }
                Label { objectName: "txtChampionRewardAmount"; size: Theme.small; color: Theme.textGold; text: "0" }
            }
        }
    }
}
