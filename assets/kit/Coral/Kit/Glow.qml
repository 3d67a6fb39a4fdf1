// A soft golden light behind something precious.
import QtQuick
import Coral.Kit

Picture {
    property real size: 400

    width: size
    height: size
    source: "Art/glow"
}
