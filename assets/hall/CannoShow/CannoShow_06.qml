// Cannon 7 as the gun-change screen shows it: standing in its ring.
import QtQuick
import Coral.Kit

Item {
    Picture { source: "Art/Cannon/base_06"; x: -120; y: -60; width: 240; height: 240 }
    Picture { source: "Art/Cannon/cannon_06"; x: -94; y: -170; width: 188; height: 236 }
}
