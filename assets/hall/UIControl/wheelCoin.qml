// A coin of a wheel's pay, on its way to the seat.
import QtQuick
import Coral.Kit

Item {
    Glyph { x: -30; y: -30; size: 60; source: "Art/coin" }
}
