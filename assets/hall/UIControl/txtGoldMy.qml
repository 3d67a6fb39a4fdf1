// The amount that rises from the own seat's catch.
import QtQuick
import Coral.Kit

Label {
    Node.pivot: Qt.point(0.5, 0.5)
    text: "+0"
    size: 56
    color: Theme.textGold
    outline: "#6b3a00"
    Behaviour { type: "TextCoinEff" }
}
