// Keeps at most one of the toggles on that are children of the node it stands in.
import QtQuick
import Coral.Kit

Behaviour {
    property bool allowSwitchOff: false

    type: "ToggleGroup"
}
