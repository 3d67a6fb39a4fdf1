// A match point flying to the own seat; its first child is the picture that shows once it sets off.
import QtQuick
import Coral.Kit

Item {
    Picture { objectName: "coin"; x: -28; y: -28; width: 56; height: 56; source: "UI/Icon/Hall/star" }
    Behaviour { type: "ImageCoinEff" }
}
