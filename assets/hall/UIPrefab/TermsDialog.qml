// A long text in numbered sections, each a heading and a body.
import QtQuick
import Coral.Kit

Dialog {
    property alias sections: list.model

    Well {
        anchors.fill: parent

        ScrollView {
            objectName: "scrollText"
            anchors { fill: parent; margins: 28 }

            Column {
                id: page
                objectName: "Content"
                width: parent.width - 20
                spacing: 28

                Repeater {
                    id: list

                    Column {
                        required property var modelData
                        required property int index

                        spacing: 6

                        Label { text: (index + 1) + ". " + modelData[0]; size: Theme.large; color: Theme.textGold }
                        Label { width: page.width; text: modelData[1]; wrap: true; bold: false; outline: "transparent" }
                    }
                }
            }
        }
    }
}
