// The prize match's result, with its three additions.
import QtQuick
import Coral.Kit

Dialog {
    title: "大奖赛结算"
    panelWidth: 1400
    panelHeight: 860
    MatchResultFrame {
        anchors.fill: parent
        prefix: "Prize"
        MatchResultFrame.Line { caption: "炮台加成"; valueName: "txtPrizeCannonAddition" }
        MatchResultFrame.Line { caption: "VIP加成"; valueName: "txtPrizeVIPAddition" }
        MatchResultFrame.Line { caption: "挑战加成"; valueName: "txtPrizeChallengeAddition" }
    }
}
