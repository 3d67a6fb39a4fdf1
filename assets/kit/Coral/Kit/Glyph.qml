// An emoji as an icon.
import QtQuick
import Coral.Kit

Picture {
    property real size: 64

    width: size
    height: size
}
