import QtQuick
import Coral.Kit

Dialog {
    title: "设置"
    panelWidth: 1100
    panelHeight: 780

    component VolumeRow: Row {
        property alias caption: label.text
        property alias source: icon.source
        property alias sliderName: slider.objectName
        property alias value: slider.value

        spacing: 24
        height: Theme.touch
        Glyph { id: icon; size: 64; anchors.verticalCenter: parent.verticalCenter }
        Label { id: label; size: Theme.large; width: 150; anchors.verticalCenter: parent.verticalCenter }
        Slider { id: slider; width: 620 }
    }

    Item {
        objectName: "Setting"
        anchors.fill: parent

        Item {
            objectName: "MainSetting"
            anchors.fill: parent

            Well {
                width: parent.width
                height: 170
                Glyph { x: 40; anchors.verticalCenter: parent.verticalCenter; size: 96; source: "UI/Icon/Hall/dolphin" }
                Label {
                    objectName: "PlayerName"
                    x: 170
                    anchors.verticalCenter: parent.verticalCenter
                    size: Theme.large
                    lineHeight: 1.4
                }
                Button {
                    objectName: "SwitchID"
                    anchors { right: parent.right; rightMargin: 36; verticalCenter: parent.verticalCenter }
                    width: 280
                    text: "切换账号"
                    kind: Theme.red
                }
            }
            Well {
                y: 200
                width: parent.width
                height: 300
                Column {
                    anchors.centerIn: parent
                    spacing: 40
                    VolumeRow { caption: "音乐"; source: "UI/Icon/Hall/music"; sliderName: "SliderMusic" }
                    VolumeRow { caption: "音效"; source: "UI/Icon/Hall/speaker"; sliderName: "SliderSound" }
                }
            }
            Button {
                objectName: "btnSure"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
                width: 300
                height: 100
                text: "确定"
            }
        }
    }
    // The room's own settings would go here; the hall shows only the main page.
    Item {
        objectName: "GameSetting"
        visible: false
        anchors.fill: parent
        Button { objectName: "btnSure"; anchors.centerIn: parent; text: "确定" }
    }
}
