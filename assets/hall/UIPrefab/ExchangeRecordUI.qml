import QtQuick
import Coral.Kit

// The orders of real goods, the oldest first.
Dialog {
    title: "兑换记录"
    panelWidth: 1400
    panelHeight: 860

    Well {
        anchors.fill: parent
        ScrollView {
            objectName: "scrollView"
            emptyText: "暂无记录"
            anchors { fill: parent; margins: Theme.gap }
            Column { objectName: "Content"; width: parent.contentWidth; spacing: Theme.gap }
        }
    }

    Prefab {
        name: "exchangeRecordItem"
        Card {
            ItemCell { objectName: "goods"; size: 120; iconName: "imgItemIcon"; x: 20; anchors.verticalCenter: parent.verticalCenter }
            Label { objectName: "PropName"; x: 170; y: 28; width: 600; size: Theme.large; outline: Theme.outline; elide: true }
            Label { objectName: "Date"; x: 170; y: 88; size: Theme.normal; color: Theme.textSoft }
            Label { objectName: "Shipped"; visible: false; anchors { right: parent.right; rightMargin: 40; verticalCenter: parent.verticalCenter }
                text: "已发货"; size: Theme.large; color: Theme.textGreen; outline: Theme.outline }
            Label { objectName: "NoShipped"; visible: false; anchors { right: parent.right; rightMargin: 40; verticalCenter: parent.verticalCenter }
                text: "待发货"; size: Theme.large; color: Theme.textGold; outline: Theme.outline }
        }
    }
}
