// A match point flying to another seat; its first child is the picture that shows once it sets off.
import QtQuick
import Coral.Kit

Item {
    Picture { objectName: "coin"; x: -28; y: -28; width: 56; height: 56; source: "UI/Icon/Hall/star"; color: "#cfd8e6" }
    Behaviour { type: "ImageCoinEff" }
}
