// The gold plate that names a panel.
import QtQuick
import Coral.Kit

ButtonFace {
    kind: Theme.gold
    implicitWidth: Math.max(440, text.length * textSize + 120)
    implicitHeight: 102
    textSize: Theme.heading
}
