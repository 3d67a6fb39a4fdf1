// The own seat's rich catch of magic value: rays, a bag of coins (or the item won) and the amount, which pop and shrink
// away.
import QtQuick
import Coral.Kit

Item {
    Rays { size: 560; x: -280; y: -280 }
    Plate {
        objectName: "imgPlate"
        x: -240; y: 93; width: 480; height: 96; radius: 48
        kind: Theme.panel
        Label { objectName: "count"; anchors.centerIn: parent; text: "0"; size: 64; color: "#e3a8ff"; outline: "#6b3a00" }
    }
    Glyph { objectName: "imgIcon"; x: -93; y: -140; size: 186; source: "UI/Room/moneybag" }
    Behaviour { type: "BombEff" }
}
