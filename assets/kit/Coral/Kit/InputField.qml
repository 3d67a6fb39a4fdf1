// A line of text that the player edits.
import QtQuick
import Coral.Kit

Plate {
    id: field

    property alias text: editor.text
    property alias placeholder: hint.text
    property alias size: hint.size
    property alias align: hint.align
    property alias digitsOnly: bridge.digitsOnly
    property alias characterLimit: bridge.characterLimit
    property alias byteLimit: bridge.byteLimit
    property bool password: false
    property bool interactable: true
    readonly property Item editor: editor
    readonly property InputBridge bridge: bridge

    function placeCaret(x: real) {
        editor.cursorPosition = editor.positionAt(x - editor.x, editor.height / 2)
    }

    Node.widget: "InputField"
    kind: Theme.field
    edgeColor: editor.activeFocus ? Theme.textGold : kind.edge
    edgeWidth: 3
    radius: 18
    greyed: !interactable
    implicitWidth: 480
    implicitHeight: 80

    Label {
        id: hint
        anchors.fill: editor
        visible: editor.length === 0 && editor.preeditText === ""
        color: "#7fa6d4"
        outline: "transparent"
        bold: false
        fit: true
    }
    TextInput {
        id: editor
        x: 22
        width: field.width - 2 * x
        height: field.height
        clip: contentWidth > width
        color: Theme.text
        selectionColor: Theme.blue.bottom
        font.family: Theme.font
        font.pixelSize: hint.size
        font.bold: true
        horizontalAlignment: hint.align
        verticalAlignment: TextInput.AlignVCenter
        activeFocusOnPress: false
        echoMode: field.password ? TextInput.Password : TextInput.Normal
        inputMethodHints: bridge.digitsOnly ? Qt.ImhDigitsOnly : Qt.ImhNone
        validator: InputBridge { id: bridge }
        onTextChanged: bridge.edited()
        onAccepted: bridge.accepted()
    }
}
