import QtQuick
import Coral.Kit

Dialog {
    // A lobby in miniature.
    component Style: BareToggle {
        id: style

        property alias sea: sea.source
        property alias name: caption.text

        width: 620
        height: 470

        Plate {
            anchors.fill: parent
            edgeWidth: style.isOn ? 8 : 2
            edgeColor: style.isOn ? Theme.textGold : kind.edge
            radius: 28
        }
        Picture {
            id: sea
            x: 22
            y: 22
            width: 576
            height: 324
            mode: Picture.Crop

            Row {
                anchors.centerIn: parent
                spacing: 14

                Repeater {
                    model: ["GoldCarp", "Shark", "Angelfish"]

                    Plate {
                        required property string modelData
                        required property int index

                        width: 132
                        height: 180
                        radius: 14
                        kind: [Theme.orange, Theme.blue, Theme.purple][index]

                        Picture { anchors { fill: parent; margins: 10 } source: "UI/HandBook/" + modelData }
                    }
                }
            }
        }
        Label { id: caption; anchors.horizontalCenter: parent.horizontalCenter; y: 346; height: 116; size: Theme.heading }
        Plate {
            visible: style.isOn
            x: 36
            y: 372
            width: 64
            height: 64
            radius: 32
            kind: Theme.green

            Glyph { anchors.centerIn: parent; size: 44; source: "UI/Icon/Hall/tick" }
        }
    }

    title: "大厅风格"
    panelHeight: 760

    Row {
        objectName: "toggles"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        spacing: 48

        ToggleGroup {}
        Style { objectName: "togStyle0"; name: "阳光珊瑚"; sea: "Art/sea" }
        Style { objectName: "togStyle1"; name: "深海秘境"; sea: "Art/Sea/abyss" }
    }
    Button {
        objectName: "btnSure"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
        width: 300
        height: 100
        text: "确定"
    }
}
