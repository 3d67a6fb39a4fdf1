// The 免费赛 room's heads-up layer: the normal room's, with the match's state and the button of its info screen.
import QtQuick
import Coral.Kit

FishingCommonUI {
    offersPenetrate: false
    // Greyed while the player's match runs: by its plate rather than by fading, so that the name stays readable over
    // the bright sea.
    BareButton {
        id: matching
        objectName: "selectIsMatching"
        opacity: 1
        // With the match button, a pair in the top middle, clear of the left edge's panels and the top seats.
        width: 240; height: 72
        anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: -50 }
        Edge.top: 20
        Plate { anchors.fill: parent; radius: 36; kind: Theme.gold; gloss: 0.3; greyed: !matching.interactable }
        Label { anchors.centerIn: parent; text: "免费赛"; size: Theme.large; outline: "#8a4b00" }
    }
    RoundIconButton {
        objectName: "btnMatch"
        Node.tag: "fishingBtn"
        anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 128 }
        Edge.top: 14
        size: 84; source: "UI/Icon/Rank/flag_1"; text: "比赛"
    }
}
