// A field for an SMS code with the button that asks for one; the button's caption counts the wait down.
import QtQuick
import Coral.Kit

Item {
    property alias fieldName: field.objectName
    property alias buttonName: gain.objectName

    width: 810
    height: Theme.touch

    AccountField { id: field; caption: "验证码"; placeholder: "短信验证码"; width: 400; digitsOnly: true; characterLimit: 6 }
    Button { id: gain; x: 600; width: 210; kind: Theme.green; text: "获取"; textName: "Text" }
}
