// A glowing line whose points the code sets.
import QtQuick
import Coral.Kit

LineItem {
    Node.widget: "Line"
}
