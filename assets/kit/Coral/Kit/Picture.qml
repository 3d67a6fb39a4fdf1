// The picture of a resource path, at its own size unless it is given one.
import QtQuick
import Coral.Kit

PictureItem {
    Node.widget: "Image"
}
