// Frost across the screen while fish are frozen; one of its four groups plays at a time.
import QtQuick
import Coral.Kit

Item {
    anchors.fill: parent
    Rectangle { anchors.fill: parent; color: "#3faee8"; opacity: 0.12 }
    Item {
        id: g0
        objectName: "group_0"
        visible: false
        anchors.fill: parent
        Picture { source: "Art/Effect/shock"; color: "#bfefff"; opacity: 0.55; x: -80; y: -60; width: 900; height: 700 }
        Picture { source: "Art/Effect/star"; color: "#e8fbff"; x: 500; y: 300; width: 260; height: 260 }
        Clips {
            initial: "Frost"
            Clip { name: "Frost"; length: 3; Track { target: g0; property: "opacity"; keys: [0, 1, 1, 0]; times: [0, 0.1, 0.8, 1] } }
        }
    }
    Item {
        id: g1
        objectName: "group_1"
        visible: false
        anchors.fill: parent
        Picture { source: "Art/Effect/shock"; color: "#bfefff"; opacity: 0.55; x: 1100; y: 520; width: 900; height: 700 }
        Picture { source: "Art/Effect/star"; color: "#e8fbff"; x: 200; y: 150; width: 260; height: 260 }
        Clips {
            initial: "Frost"
            Clip { name: "Frost"; length: 3; Track { target: g1; property: "opacity"; keys: [0, 1, 1, 0]; times: [0, 0.1, 0.8, 1] } }
        }
    }
    Item {
        id: g2
        objectName: "group_2"
        visible: false
        anchors.fill: parent
        Picture { source: "Art/Effect/shock"; color: "#bfefff"; opacity: 0.55; x: 300; y: 640; width: 900; height: 700 }
        Picture { source: "Art/Effect/star"; color: "#e8fbff"; x: 1300; y: 200; width: 260; height: 260 }
        Clips {
            initial: "Frost"
            Clip { name: "Frost"; length: 3; Track { target: g2; property: "opacity"; keys: [0, 1, 1, 0]; times: [0, 0.1, 0.8, 1] } }
        }
    }
    Item {
        id: g3
        objectName: "group_3"
        visible: false
        anchors.fill: parent
        Picture { source: "Art/Effect/shock"; color: "#bfefff"; opacity: 0.55; x: 900; y: -40; width: 900; height: 700 }
        Picture { source: "Art/Effect/star"; color: "#e8fbff"; x: 1500; y: 700; width: 260; height: 260 }
        Clips {
            initial: "Frost"
            Clip { name: "Frost"; length: 3; Track { target: g3; property: "opacity"; keys: [0, 1, 1, 0]; times: [0, 0.1, 0.8, 1] } }
        }
    }
}
