// The tip that something big is coming: one part for each kind, all off until the code shows one.
import QtQuick
import Coral.Kit

Item {
    TipBanner { objectName: "worldBoss_1"; source: "UI/HandBook/Boss_World_1"; title: "世界BOSS来袭"; line: "[赤焰龙王]" }
    TipBanner { objectName: "worldBoss_2"; source: "UI/HandBook/Boss_World_2"; title: "世界BOSS来袭"; line: "[深海巨妖]" }
    TipBanner { objectName: "worldBoss_3"; source: "UI/HandBook/Boss_World_3"; title: "世界BOSS来袭"; line: "[帝王蟹]" }
    TipBanner { objectName: "boss_30"; source: "UI/HandBook/BombCrab"; title: "炸弹蟹来袭"; line: "击杀可炸毁全屏鱼" }
    TipBanner { objectName: "boss_31"; source: "UI/HandBook/MinePuffer"; title: "水雷河豚来袭"; line: "击杀可引爆周围鱼" }
    TipBanner { objectName: "hornBoss"; source: "UI/HandBook/Narwhal"; title: "独角鲸王来袭"; line: "捕获开启宝箱倍数" }
    TipBanner {
        objectName: "specialFish"; source: "Art/Effect/star"; title: "特殊鱼来袭"
        Label { objectName: "txtFishName"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 26 } text: ""; size: Theme.large }
    }
    TipBanner {
        objectName: "boss"; source: "UI/Room/crown"; title: "BOSS来袭"
        Label { objectName: "txtFishName"; anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: -90; bottom: parent.bottom; bottomMargin: 26 } text: ""; size: Theme.large }
        Label { objectName: "txtFishMultiple"; anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 150; bottom: parent.bottom; bottomMargin: 26 } text: ""; size: Theme.large; color: Theme.textGold }
    }
    Behaviour { type: "FishComeTips" }
}
