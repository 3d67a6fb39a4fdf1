import QtQuick
import Coral.Kit

Item {
    anchors.fill: parent

    Scrim {}
    Rays { anchors.centerIn: centre; size: 1400 }
    // In the middle of the safe area, shrunk whole where the goods make it wider than that (4:3 with insets).
    SafeCentre {
        id: centre
        PanelFrame {
            objectName: "Panel"
            title: "恭喜获得"
            closeName: ""
            width: Math.max(900, (goods ? goods.width : 0) + 210)
            height: shelf.height + 250

            Well {
                id: shelf
                width: parent.width
                height: Math.min(650, Math.max(124, goods ? goods.height : 0) + 176)

                ScrollView {
                    anchors.fill: parent

                    // The cells are shown enlarged, with their names hanging below.
                    Item {
                        objectName: "Content"
                        width: shelf.width
                        height: (goods ? goods.height : 0) + 176

                        Grid {
                            id: goods
                            objectName: "rectGoods"
                            // Centred on the shelf, which the scroll view's content may not span.
                            x: Math.max(0, (shelf.width - childrenRect.width) / 2)
                            y: 62
                            columns: 6
                            columnSpacing: 92
                            rowSpacing: 126
                        }
                    }
                }
            }
            Button {
                objectName: "btnRelease"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: 300
                text: "确定"
            }
        }
    }
}
