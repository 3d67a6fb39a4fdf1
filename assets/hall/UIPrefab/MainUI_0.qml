// The lobby in the sunlit style.
import QtQuick
import Coral.Kit


HallLobby {
    entries: [
        { name: "Classics", caption: "经典捕鱼", fish: "UI/HandBook/GoldCarp", look: { top: "#ffb742", bottom: "#e2511f", deep: "#8f2c0c" } },
        { name: "Athletics", caption: "竞技场", fish: "UI/HandBook/Shark", look: { top: "#62d2ff", bottom: "#1a7ae0", deep: "#0a3f8c" } },
        { name: "Unopen", caption: "更多游戏", fish: "UI/HandBook/Angelfish", look: { top: "#c983ff", bottom: "#6b2bd0", deep: "#3b1482" } }
    ]
}
