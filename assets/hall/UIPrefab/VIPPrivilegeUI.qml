import QtQuick
import Coral.Kit

Dialog {
    title: "VIP特权"
    panelWidth: 1500
    panelHeight: 900

    // The page of one level: its privileges on the left, its cannon on the right.
    Item {
        id: pageArea
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: progress.top; bottomMargin: Theme.gap }
    }
    RoundIconButton { objectName: "btnLeft"; source: "UI/Icon/Hall/arrow_left"; size: 84; kind: Theme.blue; anchors { left: pageArea.left; verticalCenter: pageArea.verticalCenter } }
    RoundIconButton { objectName: "btnRight"; source: "UI/Icon/Hall/arrow_right"; size: 84; kind: Theme.blue; anchors { right: pageArea.right; verticalCenter: pageArea.verticalCenter } }
    Item {
        objectName: "PageView"
        anchors.fill: pageArea

        Well {
            id: privileges
            objectName: "Privileges"
            anchors { left: parent.left; leftMargin: 100; top: parent.top; bottom: parent.bottom }
            width: 760
            Row {
                spacing: Theme.gap
                anchors { left: parent.left; leftMargin: 28; top: parent.top; topMargin: 20 }
                Label { objectName: "TextVIPLevelTitle"; size: Theme.heading; color: Theme.textGold }
                Label { objectName: "TextVIPRechargeTotal"; size: Theme.normal; color: Theme.textSoft; anchors.bottom: parent.bottom }
            }
            Column {
                objectName: "LayoutPrivilege"
                spacing: 10
                anchors { left: parent.left; leftMargin: 28; top: parent.top; topMargin: 90 }
                Prefab {
                    name: "vipPrivilegeItem"
                    Row {
                        spacing: 14
                        Plate {
                            kind: Theme.gold
                            width: 44; height: 44; radius: 22
                            Label { objectName: "Font"; size: Theme.small; anchors.centerIn: parent }
                        }
                        Label { objectName: "Text"; width: 640; size: Theme.normal; elide: true; anchors.verticalCenter: parent.verticalCenter }
                    }
                }
            }
            Row {
                objectName: "LayoutSkill"
                spacing: 24
                anchors { left: parent.left; leftMargin: 28; bottom: parent.bottom; bottomMargin: 20 }
                Prefab {
                    name: "vipSkillItem"
                    Plate {
                        kind: Theme.slot
                        width: 96; height: 96
                        Picture { objectName: "Icon"; width: 76; height: 76; mode: Picture.Fit; anchors.centerIn: parent }
                    }
                }
            }
        }

        Card {
            anchors { left: privileges.right; leftMargin: Theme.gap; right: parent.right; rightMargin: 100; top: parent.top; bottom: parent.bottom }
            height: parent.height
            Plate {
                kind: Theme.purple
                width: 120; height: 60
                anchors { left: parent.left; leftMargin: 20; top: parent.top; topMargin: 20 }
                Row {
                    anchors.centerIn: parent
                    Label { text: "VIP"; size: Theme.small; color: Theme.textGold }
                    Label { objectName: "TextVIPLevelCorner"; size: Theme.normal; color: Theme.textGold }
                }
            }
            Glow { size: 300; opacity: 0.5; anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: -20 } }
            Item {
                objectName: "CannoRoot"
                width: 1; height: 1
                anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: 40 }
            }
            Label { objectName: "TextCannoName"; size: Theme.large; color: Theme.textGold; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 } }
            Row {
                objectName: "LockFlag"
                spacing: 8
                anchors { right: parent.right; rightMargin: 20; top: parent.top; topMargin: 24 }
                Glyph { source: "UI/Icon/Hall/lock"; size: 44 }
                Label { text: "未解锁"; size: Theme.normal; color: Theme.textRed; anchors.verticalCenter: parent.verticalCenter }
            }
        }

    }

    // The player's own way to the next level.
    Item {
        id: progress
        height: 150
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        Row {
            spacing: Theme.gap
            anchors { left: parent.left; leftMargin: 20; top: parent.top; topMargin: 10 }
            Label { text: "VIP"; size: Theme.normal; color: Theme.textGold; anchors.verticalCenter: parent.verticalCenter }
            // No wider than a level of the ladder needs: the bar and the words after it keep clear of the button.
            Label { objectName: "TextCurLevel"; width: Math.min(implicitWidth, 130); fit: true; size: Theme.large; color: Theme.textGold; anchors.verticalCenter: parent.verticalCenter }
            ProgressBar { width: 720; height: 38; fillName: "imgFill"; anchors.verticalCenter: parent.verticalCenter }
            Item {
                objectName: "VipNew"
                width: 130; height: 44
                anchors.verticalCenter: parent.verticalCenter
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    Label { text: "VIP"; size: Theme.normal; color: Theme.textGold }
                    Label { objectName: "TextNextLevel"; size: Theme.large; color: Theme.textGold }
                }
            }
            Label { objectName: "MaxLevel"; text: "已达最高等级"; size: Theme.normal; color: Theme.textGold; anchors.verticalCenter: parent.verticalCenter }
        }
        Label {
            objectName: "TextVIPRechargeNeed"
            width: 1040
            fit: true
            size: Theme.small
            anchors { left: parent.left; leftMargin: 20; bottom: parent.bottom; bottomMargin: 10 }
        }
        Button { objectName: "btnCheck"; text: "去充值"; anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter } }
    }

    Prefab {
        name: "explainTips"
        Plate {
            kind: Theme.card
            width: 420; height: 110
            Node.pivot: Qt.point(0.5, 1)
            Label { objectName: "Text"; width: 380; wrap: true; size: Theme.small; anchors.centerIn: parent }
        }
    }
}
