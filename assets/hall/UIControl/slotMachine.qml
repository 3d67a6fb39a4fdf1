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
        property Component SlotMachineRunPrefab: reelTemplate
        property var TurnsCycles: [3, 4, 5, 6]
        property var TurnsTime: [1, 1, 1.2, 1.4]
        property var Cure: [11, 11, 11, 11]
        property int DisplayNum: 1
        property var CompleteEff: machine.completeEff
    }
}
