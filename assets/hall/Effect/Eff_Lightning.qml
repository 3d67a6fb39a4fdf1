// A bolt between two fish: the code draws it from one to the other through the points of its chain.
import QtQuick
import Coral.Kit

Line {
    color: "#c8f0ff"
    thickness: 16
}
