// One part of the arrival tip: a wide banner with a picture, a heading and a line below.
import QtQuick
import Coral.Kit

Item {
    id: tip

    property string source
    property string title
    property string line

    visible: false
    x: -480; y: -110; width: 960; height: 220
    Rays { x: tip.width / 2 - 300; y: tip.height / 2 - 300; size: 600 }
    Plate { anchors.fill: parent; kind: Theme.orange; radius: 60; edgeWidth: 5; gloss: 0.35 }
    Picture { x: 20; y: 20; width: 180; height: 180; mode: Picture.Fit; source: tip.source }
    Label { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 22 } text: tip.title; size: Theme.huge; color: Theme.textGold }
    Label { visible: tip.line.length > 0; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 26 } text: tip.line; size: Theme.large }
}
