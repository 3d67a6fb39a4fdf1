// A button with a caption. Gold is for a screen's main action.
import QtQuick
import Coral.Kit

ButtonFace {
    Node.widget: "Button"
    kind: Theme.gold
}
