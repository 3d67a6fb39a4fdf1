// The banner of a laser being charged.
import QtQuick
import Coral.Kit

Item {
    id: banner
    anchors.centerIn: parent
    Picture { source: "Art/Effect/beam"; x: -500; y: -80; width: 1000; height: 160; color: "#d08bff" }
    Label { anchors.centerIn: parent; text: "激光炮充能完毕"; size: Theme.huge; color: "#f4ddff"; outline: "#4b1670" }
    Clips {
        initial: "Show"
        Clip { name: "Show"; length: 1.2; Track { target: banner; property: "opacity"; keys: [0, 1, 1, 0]; times: [0, 0.15, 0.8, 1] } }
    }
    Behaviour { type: "LiveEff"; property real liveTime: 1.2 }
}
