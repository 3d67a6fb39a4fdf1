// The dark inset that holds a list or a text.
import QtQuick
import Coral.Kit

Plate {
    kind: Theme.well
    radius: 24
}
