// Another seat's rich catch, by that seat: rays, a bag of coins (or the item won) and the amount, which pop and shrink
// away.
import QtQuick
import Coral.Kit

Item {
    Rays { size: 380; x: -190; y: -190 }
    Plate {
        objectName: "imgPlate"
        x: -150; y: 63; width: 300; height: 96; radius: 48
        kind: Theme.panel
        Label { objectName: "count"; anchors.centerIn: parent; text: "0"; size: 52; color: "#dff4ff"; outline: "#6b3a00" }
    }
    Glyph { objectName: "imgIcon"; x: -63; y: -95; size: 126; source: "UI/Room/moneybag" }
    Behaviour { type: "BombEff" }
}
