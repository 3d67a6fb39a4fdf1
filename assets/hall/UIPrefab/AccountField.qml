// An input field of the account screen, with its caption to the left.
import QtQuick
import Coral.Kit

InputField {
    property alias caption: label.text

    x: 170
    width: 640
    height: Theme.touch
    characterLimit: 32

    Label { id: label; x: -width - 24; height: parent.height; size: Theme.large }
}
