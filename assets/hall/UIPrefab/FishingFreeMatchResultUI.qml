// The free match's result.
import QtQuick
import Coral.Kit

Dialog {
    title: "免费赛结算"
    panelWidth: 1400
    panelHeight: 860
    MatchResultFrame {
        anchors.fill: parent
        prefix: "Free"
        MatchResultFrame.Line { caption: "挑战加成"; valueName: "txtFreeAddition" }
    }
}
