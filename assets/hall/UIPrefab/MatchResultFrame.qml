// What the two match results share. `prefix` names the widgets of the screen's family ("Free" or "Prize"); the
// additions the screen shows are its children.
import QtQuick
import Coral.Kit

Item {
    id: frame
    property string prefix
    default property alias additions: additions.data

    // A score on a plate of its own, as wide as the scores' well.
    component Line: Plate {
        property alias caption: caption.text
        property alias valueName: value.objectName
        kind: Theme.slot
        width: 460
        height: 64
        radius: 18
        Label { id: caption; x: 28; anchors.verticalCenter: parent.verticalCenter; size: Theme.large; color: Theme.textSoft }
        Label { id: value; x: 200; anchors.verticalCenter: parent.verticalCenter; size: Theme.large; color: Theme.textGold; text: "0" }
    }

    Well {
        id: scores
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; bottomMargin: 140 }
        width: 560
        // The scores in the middle of their well, under the match's medal.
        Column {
            anchors.centerIn: parent
            spacing: 12
            Item {
                width: 460; height: 100
                Glow { anchors.centerIn: medal; size: 220; opacity: 0.5 }
                Glyph { id: medal; source: "UI/Icon/Hall/medal"; size: 90; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top } }
            }
            Line { caption: "比赛积分"; valueName: "txt" + frame.prefix + "Integral" }
            Column { id: additions; spacing: 12 }
            Line { caption: "最终积分"; valueName: "txt" + frame.prefix + "MyIntegral" }
            Line { caption: "当前排名"; valueName: "txt" + frame.prefix + "Ranking" }
        }
    }
    Well {
        anchors { left: scores.right; leftMargin: Theme.margin; right: parent.right; top: parent.top; bottom: scores.bottom }
        Item {
            objectName: "rect" + frame.prefix + "Award"
            visible: false
            anchors.fill: parent
            // The reward in the middle of its well.
            Item {
                width: parent.width; height: 350
                anchors.verticalCenter: parent.verticalCenter
                Label { anchors.horizontalCenter: parent.horizontalCenter; y: 0; text: "排名奖励"; size: Theme.heading; color: Theme.textGold }
                Rays { anchors.horizontalCenter: parent.horizontalCenter; y: 0; size: 420; opacity: 0.3 }
                Glow { anchors.horizontalCenter: parent.horizontalCenter; y: 40; size: 280 }
                Picture { objectName: "img" + frame.prefix + "RankingAwardIcon"; anchors.horizontalCenter: parent.horizontalCenter; y: 100; width: 170; height: 170; mode: Picture.Fit }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter; y: 300
                    spacing: 12
                    Label { objectName: "txt" + frame.prefix + "RankingAwardName"; size: Theme.large }
                    Label { text: "x"; size: Theme.large; color: Theme.textGold }
                    Label { objectName: "txt" + frame.prefix + "RankingAward"; size: Theme.large; color: Theme.textGold }
                }
            }
        }
        Item {
            objectName: "rect" + frame.prefix + "UnAward"
            visible: false
            anchors.fill: parent
            Column {
                anchors.centerIn: parent
                spacing: 20
                // The reward's trophy, unlit.
                Item {
                    width: 240; height: 220
                    anchors.horizontalCenter: parent.horizontalCenter
                    Glyph { source: "UI/Icon/Hall/trophy"; size: 200; greyed: true; opacity: 0.8; anchors.centerIn: parent }
                }
                Label { anchors.horizontalCenter: parent.horizontalCenter; text: "未进入奖励名次"; size: Theme.large }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    Label { text: "进入前"; size: Theme.normal; color: Theme.textSoft }
                    Label { objectName: "txt" + frame.prefix + "AwardRank"; size: Theme.normal; color: Theme.textGold }
                    Label { text: "名即可获得奖励"; size: Theme.normal; color: Theme.textSoft }
                }
            }
        }
    }
    Item {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 120
        Item {
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            width: 900; height: 60
            Label { id: tip; objectName: "txt" + frame.prefix + "Tips"; visible: false; anchors.verticalCenter: parent.verticalCenter; size: Theme.normal; color: Theme.textSoft }
            // Laid over the blanks that the tip leaves before its closing bracket.
            Row {
                anchors { right: tip.right; rightMargin: 22; verticalCenter: parent.verticalCenter }
                spacing: 2
                Glyph { size: 32; source: "UI/Icon/Item/Ico_Common_Diamond_00" }
                Label { objectName: "txt" + frame.prefix + "Get"; size: Theme.normal; color: Theme.textGold }
            }
        }
        Button {
            objectName: "btnAgain"
            visible: false
            width: 340; height: 104
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            text: ""
            Row {
                anchors.centerIn: parent
                spacing: 10
                Label { text: "再来一局"; size: Theme.large; outline: "#8a4b00" }
                Glyph { size: 44; source: "UI/Icon/Item/Ico_Common_Diamond_00" }
                Label { objectName: "txt" + frame.prefix + "AgainNeed"; size: Theme.normal }
            }
        }
    }
}
