// The 大奖赛 room's heads-up layer: the normal room's, with the match's state and the button of its info screen.
import QtQuick
import Coral.Kit

FishingCommonUI {
    // Greyed while the player's match runs.
    BareButton {
        objectName: "selectIsMatching"
        width: 300; height: 84
        anchors { left: parent.left; leftMargin: Theme.margin; top: parent.top; topMargin: 120 }
        Plate { anchors.fill: parent; radius: 42; kind: Theme.gold; gloss: 0.3 }
        Label { anchors.centerIn: parent; text: "大奖赛"; size: Theme.large; outline: "#8a4b00" }
    }
    RoundIconButton {
        objectName: "btnMatch"
        Node.tag: "fishingBtn"
        anchors { left: parent.left; leftMargin: 380; top: parent.top; topMargin: 112 }
        size: 100; glyph: "🏅"; text: "比赛"
    }
}
