import QtQuick
import Coral.Kit

// The badge picker: eight badges, the picked one lit.
Dialog {
    title: "选择徽章"
    panelWidth: 1100; panelHeight: 720

    Well {
        anchors { fill: parent; bottomMargin: 110 }
        Grid {
            anchors.centerIn: parent
            columns: 4; spacing: 30
            ToggleGroup {}
            Repeater {
                model: 8
                BareToggle {
                    id: tog
                    objectName: "togBadge_" + index
                    width: 190; height: 190
                    Plate { anchors.fill: parent; kind: tog.isOn ? Theme.gold : Theme.slot }
                    Picture { objectName: "Icon"; width: 160; height: 160; anchors.centerIn: parent }
                }
            }
        }
    }
    Button { objectName: "ButtonCreate"; text: "确定"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }
}
