// The warhead's count picker: the kind, how many are held, and the count to fire.
import QtQuick
import Coral.Kit

Dialog {
    title: "发射弹头"
    panelWidth: 900
    // As tall as the kind, the count and the button need, spaced evenly.
    panelHeight: 620

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 }
        spacing: 40
        Plate {
            width: 180; height: 180; radius: 28; kind: Theme.slot
            Glow { anchors.centerIn: parent; size: 240; opacity: 0.6 }
            Picture { objectName: "ImageBombIcon"; anchors.centerIn: parent; width: 150; height: 150; mode: Picture.Fit }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 20
            Label { objectName: "BombName"; size: Theme.heading; color: Theme.textGold }
            Label { objectName: "BombAmount"; size: Theme.normal }
        }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 236 }
        spacing: 24
        RoundIconButton { objectName: "BtnMinus"; size: 88; source: "UI/Icon/Hall/minus"; kind: Theme.blue }
        InputField { objectName: "InputField"; width: 300; height: 88; digitsOnly: true; align: Text.AlignHCenter; size: Theme.large; characterLimit: 10 }
        RoundIconButton { objectName: "BtnAdd"; size: 88; source: "UI/Icon/Hall/plus"; kind: Theme.blue }
    }
    Button {
        objectName: "btnOkay"
        text: "发射"
        width: 300; height: 100; textSize: Theme.large
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
    }
}
