// The colours, sizes and fonts of the whole game.
pragma Singleton
import QtQuick

QtObject {
    readonly property string font: "Noto Sans CJK SC"
    readonly property string emojiFont: "Noto Color Emoji"

    // Text sizes.
    readonly property int small: 24
    readonly property int normal: 30
    readonly property int large: 36
    readonly property int heading: 44
    readonly property int huge: 64

    // Text colours.
    readonly property color text: "#ffffff"
    readonly property color textGold: "#ffe98a"
    readonly property color textSoft: "#b5e2ff"
    readonly property color textGreen: "#8dff9e"
    readonly property color textRed: "#ff9a94"
    readonly property color outline: "#082553"

    readonly property color edge: "#7fd4ff"
    readonly property color scrim: "#b3020c22"

    readonly property int gap: 16
    readonly property int margin: 36
    readonly property int touch: 84
    readonly property real pressedScale: 0.95

    // The kinds of plate. `ink` and `outline` are for the text that stands on one.
    readonly property var gold: kind("#ffe98a", "#f59a1b", "#fff6c8", "#a85a08", "#6b3005", "transparent")
    readonly property var blue: kind("#62d2ff", "#1a7ae0", "#d2f2ff", "#0a3f8c", text, "#0b4596")
    readonly property var green: kind("#8df07c", "#1fa845", "#dcffd2", "#0d6428", text, "#0e5c26")
    readonly property var red: kind("#ff8b7e", "#e22c44", "#ffdcd6", "#8c1226", text, "#851022")
    readonly property var purple: kind("#c983ff", "#6b2bd0", "#efd9ff", "#3b1482", text, "#3b1482")
    readonly property var orange: kind("#ffb742", "#e2511f", "#ffedb8", "#8f2c0c", text, "#822808")
    readonly property var panel: kind("#1668c4", "#0a3576", edge, "#061f4a", text, outline)
    readonly property var card: kind("#2388e2", "#155ab6", "#63c0fa", "#0a3576", text, outline)
    readonly property var well: kind("#a6061f4c", "#a6082a5e", "#33020c22", "transparent", text, outline)
    readonly property var slot: kind("#0c3a7c", "#124c98", textGold, "#061f4a", textGold, outline)
    readonly property var field: kind("#071f4a", "#0b3068", "#4aa8ec", "transparent", text, outline)
    readonly property var orb: kind("#45b4f5", "#124aa6", textGold, "#061f4a", text, outline)
    readonly property var none: kind("transparent", "transparent", "transparent", "transparent", text, outline)

    function kind(top, bottom, edge, lip, ink, outline) {
        return { top, bottom, edge, lip, ink, outline }
    }
}
