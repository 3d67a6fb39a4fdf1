import QtQuick
import Coral.Kit

// The columns of one recruited account in the agent's list, weighted as its header.
Row {
    anchors.fill: parent
    property real unit: width / 9.3
    Label { objectName: "ID"; width: unit * 1.2; height: parent.height; size: Theme.normal; align: Text.AlignHCenter; fit: true }
    Label { objectName: "Time"; width: unit * 1.5; height: parent.height; size: Theme.small; align: Text.AlignHCenter; fit: true }
    Label { objectName: "Name"; width: unit * 1.6; height: parent.height; size: Theme.normal; align: Text.AlignHCenter; elide: true }
    Label { objectName: "OverallMoney"; width: unit * 1.1; height: parent.height; size: Theme.normal; color: Theme.textGold; align: Text.AlignHCenter; fit: true }
    Label { objectName: "OverallContribute"; width: unit * 1.1; height: parent.height; size: Theme.normal; color: Theme.textGold; align: Text.AlignHCenter; fit: true }
    Label { objectName: "ThatDayMoney"; width: unit * 1.1; height: parent.height; size: Theme.normal; color: Theme.textGreen; align: Text.AlignHCenter; fit: true }
    Label { objectName: "Level"; width: unit * 0.7; height: parent.height; size: Theme.normal; align: Text.AlignHCenter }
    Item {
        width: unit; height: parent.height
        Button { objectName: "btnUnfold"; width: 150; height: 70; text: "详情"; kind: Theme.green; textSize: Theme.normal; anchors.centerIn: parent }
    }
}
