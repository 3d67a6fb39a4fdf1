// Another seat's slot machine: small, over that seat, with the same reels stopping on the server's digits.
import QtQuick
import Coral.Kit

Item {
    id: machine

    Component { id: reelTemplate; SlotReelSmall {} }
    Rays { id: done; objectName: "CompleteEff"; visible: false; x: -200; y: -200; size: 400 }
    Plate {
        x: -190; y: -90; width: 380; height: 180
        kind: Theme.purple; radius: 24; edgeWidth: 3
        Label {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 6 }
            text: "拉霸"; size: Theme.small; color: Theme.textGold
        }
        Row {
            objectName: "rectArea"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
            spacing: 10
        }
    }
    Behaviour {
        type: "SlotMachine"
        property Component slotMachineRunPrefab: reelTemplate
        property var turnsCycles: [3, 4, 5, 6]
        property var turnsTime: [1, 1, 1.2, 1.4]
        property var cure: [11, 11, 11, 11]
        property int displayNum: 1
        property var completeEff: done
    }
}
