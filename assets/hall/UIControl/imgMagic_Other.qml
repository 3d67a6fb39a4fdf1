// A drop of magic value flying to another seat; its first child is the picture that shows once it sets off.
import QtQuick
import Coral.Kit

Item {
    Picture { objectName: "coin"; x: -28; y: -28; width: 56; height: 56; source: "UI/Icon/Item/Ico_Common_Magic_00"; color: "#cfd8e6" }
    Behaviour { type: "ImageCoinEff" }
}
