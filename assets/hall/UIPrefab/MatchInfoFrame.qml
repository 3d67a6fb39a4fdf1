// What the two match info screens share: the row of reward cards between its arrows, the opening time, the rules
// button and the entry of the day. Its children go in the strip below the cards.
import QtQuick
import Coral.Kit

Item {
    id: frame
    default property alias strip: strip.data
    property string scrollName
    // The match's emblem, drawn in the dock between the player's lines and the buttons.
    property alias emblem: emblem.source

    component InfoLine: Row {
        property alias caption: caption.text
        property alias valueName: value.objectName
        spacing: 12
        Label { id: caption; size: Theme.normal; color: Theme.textSoft }
        Label { id: value; size: Theme.normal; color: Theme.textGold; text: "0" }
    }

    Well {
        id: well
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 470
        // The row shows three whole cards (the cards are 340 wide), which is what its two-card steps and its end
        // are measured for.
        ScrollView {
            id: cards
            objectName: frame.scrollName
            horizontal: true
            indicator: false
            width: 3 * 340 + 2 * 24
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; bottom: parent.bottom; topMargin: 20; bottomMargin: 20 }
            Row { objectName: "content"; spacing: 24 }
        }
        RoundIconButton { objectName: "btnLeft"; anchors { right: cards.left; rightMargin: 36; verticalCenter: parent.verticalCenter } size: 84; source: "UI/Icon/Hall/arrow_left" }
        RoundIconButton { objectName: "btnRight"; anchors { left: cards.right; leftMargin: 36; verticalCenter: parent.verticalCenter } size: 84; source: "UI/Icon/Hall/arrow_right" }
    }
    // The dock under the cards: the opening time and the player's lines on the left, the emblem, then the buttons.
    Plate {
        id: dock
        kind: Theme.card
        gloss: 0.15
        anchors { left: parent.left; right: parent.right; top: well.bottom; topMargin: Theme.gap; bottom: parent.bottom }
        Glow { anchors.centerIn: emblem; size: 220; opacity: 0.5 }
        Glyph { id: emblem; x: 770; size: 132; anchors.verticalCenter: parent.verticalCenter }
    }
    Label { objectName: "txtTime"; anchors { left: dock.left; leftMargin: 24; top: dock.top; topMargin: 20 } size: Theme.normal; color: Theme.textGold }
    Item {
        id: strip
        anchors { left: dock.left; right: dock.right; top: well.bottom; bottom: dock.bottom; margins: 14 }
    }
    RoundIconButton {
        objectName: "btnReadme"
        anchors { right: enter.left; rightMargin: 40; bottom: parent.bottom; bottomMargin: 40 }
        size: 90; source: "UI/Icon/Hall/scroll"; text: "规则"
    }
    Item {
        id: enter
        width: 360; height: 120
        anchors { right: parent.right; rightMargin: 24; verticalCenter: dock.verticalCenter }
        Button { objectName: "btnEnter"; visible: false; anchors.fill: parent; text: "免费参赛"; textSize: Theme.large }
        Button {
            objectName: "btnAgainEnter"
            visible: false
            anchors.fill: parent
            kind: Theme.orange
            Label { objectName: "txtAgainAddition"; x: 24; anchors.verticalCenter: parent.verticalCenter; size: Theme.small; lineHeight: 1.1 }
            Row {
                anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
                spacing: 6
                Glyph { size: 44; source: "UI/Icon/Item/Ico_Common_Diamond_00" }
                Label { objectName: "txtAgainNeed"; size: Theme.large }
            }
        }
        Plate {
            objectName: "rectIsMatching"
            visible: false
            anchors.fill: parent
            kind: Theme.slot
            Label { objectName: "txtMatchingState"; anchors.centerIn: parent; size: Theme.large; color: Theme.textSoft }
        }
    }
}
