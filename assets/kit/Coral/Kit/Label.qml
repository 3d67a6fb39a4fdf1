// Outlined text that understands <color>, <size> and <b>, and shows everything else literally.
import QtQuick
import Coral.Kit

TextItem {
    Node.widget: "Label"
    family: Theme.font
    emojiFamily: Theme.emojiFont
    size: Theme.normal
    outline: Theme.outline
}
