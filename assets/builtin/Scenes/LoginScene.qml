// The scene that the client starts in and signs in from.
import QtQuick
import Coral.Kit

Item {
    anchors.fill: parent

    SeaBackdrop { bubbles: 0 }
    Item {
        objectName: "AppRoot"
        Behaviour { type: "AppRoot" }
        Behaviour { type: "QelMain" }
    }
    Item {
        objectName: "StartGame"
        Behaviour { type: "StartGame" }
    }
}
