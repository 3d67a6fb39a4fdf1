// The hall. Its screens are on the canvas; the scene is only what lies behind them.
import QtQuick
import Coral.Kit

Item {
    anchors.fill: parent

    SeaBackdrop { bubbles: 0 }
}
