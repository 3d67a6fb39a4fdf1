import QtQuick
import Coral.Kit

// The warehouse's journal, the newest first; older pages load at its end.
Dialog {
    title: "仓库日志"
    panelWidth: 1400; panelHeight: 880

    Well {
        anchors.fill: parent
        ScrollView {
            objectName: "rectJournalScrollView"
            emptyText: "暂无记录"
            anchors { fill: parent; margins: Theme.gap }
            RecyclingList {
                objectName: "rectContent"
                spacing: 12
                Card {
                    height: 150
                    Glyph { source: "UI/Icon/Hall/crate"; size: 64; x: 24; anchors.verticalCenter: parent.verticalCenter }
                    Label {
                        objectName: "txtDesc"
                        x: 112; width: parent.width - 140; height: 136
                        anchors.verticalCenter: parent.verticalCenter
                        wrap: true; fit: true; size: 26; lineHeight: 1.25
                    }
                }
            }
        }
    }
}
