// The slot machine at the own seat's reels stopping on the digits the server sent.
import QtQuick
import Coral.Kit

SlotMachineFace {
    id: machine

    kind: Theme.purple
    title: "幸运拉霸"
    Component { id: reelTemplate; SlotReel {} }

    Behaviour {
        type: "SlotMachine"
        property Component slotMachineRunPrefab: reelTemplate
        property var turnsCycles: [3, 4, 5, 6]
        property var turnsTime: [1, 1, 1.2, 1.4]
        property var cure: [11, 11, 11, 11]
        property int displayNum: 1
        property var completeEff: machine.completeEff
    }
}
