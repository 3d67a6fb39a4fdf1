import QtQuick
import Coral.Kit

Item {
    // Half a curtain of water, with foam along its right edge.
    component Surf: Rectangle {
        width: parent ? parent.width / 2 : 0
        height: parent ? parent.height : 0
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.blue.bottom }
            GradientStop { position: 1; color: Theme.panel.bottom }
        }
    }
    component Foam: Repeater {
        id: foam

        property real edge

        model: 44

        Plate {
            required property int index
            readonly property real chance: index * 0.618 % 1

            x: (foam ? foam.edge : 0) - width / 2 + 90 * Math.sin(index * 2.4) * (1 - chance)
            y: (parent ? parent.height : 0) * index / 43 - height / 2
            width: 50 + 110 * chance
            height: width
            radius: width / 2
            edgeWidth: 3
            topColor: "#e6d2f2ff"
            bottomColor: "#e645b4f5"
            edgeColor: "#ffffff"
        }
    }

    anchors.fill: parent

    Scrim { color: "transparent" }
    Item {
        objectName: "rectLoadScene"
        visible: false
        anchors.fill: parent

        SeaBackdrop {}
        Glow { anchors.centerIn: title; size: 1000; opacity: 0.5 }
        Picture { anchors { right: title.left; top: title.top; topMargin: -110 } width: 400; height: 300; source: "UI/HandBook/Dolphin" }
        Picture { anchors { left: title.right; top: title.top; topMargin: 90 } width: 340; height: 260; source: "UI/HandBook/Turtle"; mirror: true }
        Label {
            id: title
            anchors { centerIn: parent; verticalCenterOffset: -130 }
            text: "珊瑚炮手"
            size: 180
            gradientTop: Theme.gold.top
            gradientBottom: Theme.gold.bottom
            outline: Theme.gold.ink
        }
        ProgressBar {
            id: bar
            objectName: "slider"
            anchors.horizontalCenter: parent.horizontalCenter
            Edge.bottom: 170
            width: parent.width * 0.66
            height: 46
            to: 100
            fillKind: Theme.gold

            // It swims along with the fill, over the bar.
            Picture {
                anchors.verticalCenter: parent.verticalCenter
                x: parent.width * parent.fraction - width / 2
                width: 130
                height: 100
                source: "UI/HandBook/Clownfish"
            }
        }
        Label { objectName: "txtLoading"; x: parent.width * 0.17 + Theme.gap; Edge.bottom: 244; size: Theme.large }
        Label {
            objectName: "tip"
            anchors.horizontalCenter: parent.horizontalCenter
            Edge.bottom: 60
            width: parent.width * 0.66
            align: Text.AlignHCenter
            wrap: true
            color: Theme.textGold
        }
    }
    Item {
        id: curtain
        objectName: "rectLoadUI"

        // 1 when the halves meet; at 0 their foam is off the screen too.
        property real drawn: 0
        readonly property real gap: (1 - drawn) * (width / 2 + 160)

        visible: false
        anchors.fill: parent

        Surf { x: -curtain.gap }
        Surf { x: width + curtain.gap }
        Foam { edge: curtain.width / 2 - curtain.gap }
        Foam { edge: curtain.width / 2 + curtain.gap }
        Clips {
            initial: "closeCloud"
            Clip {
                name: "closeCloud"; length: 0.4
                Track { target: curtain; property: "drawn"; keys: [0, 1]; smooth: true }
            }
            Clip {
                name: "openCloud"; length: 0.4
                Track { target: curtain; property: "drawn"; keys: [1, 0]; smooth: true }
            }
        }
    }
}
