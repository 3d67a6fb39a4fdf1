// The titles above a table's rows.
import QtQuick
import Coral.Kit

TableRow {
    kind: Theme.well
    implicitHeight: 60
    textSize: 28
    textColor: Theme.textGold
}
