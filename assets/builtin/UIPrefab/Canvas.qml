// The root of the interface, kept across scenes: screens, then toasts, then the ripple of a touch.
import QtQuick
import Coral.Kit

Item {
    anchors.fill: parent
    Node.order: 10

    Item { objectName: "UIParent"; anchors.fill: parent }
    Item { objectName: "UIEffect"; anchors.fill: parent }
    Item { objectName: "HintMessage"; anchors.fill: parent; Node.order: 40 }
    Item {
        objectName: "ClickEffect"
        Node.order: 50

        Plate {
            id: ripple
            anchors.centerIn: parent
            width: 120
            height: 120
            radius: 60
            opacity: 0
            edgeWidth: 6
            topColor: "#30ffffff"
            bottomColor: "#307fd4ff"
            edgeColor: "#d2f2ff"
        }
        Clips {
            Clip {
                name: "animation"; length: 0.35
                Track { target: ripple; property: "scale"; keys: [0.2, 0.8, 1] }
                Track { target: ripple; property: "opacity"; keys: [1, 0.7, 0] }
            }
        }
    }
}
