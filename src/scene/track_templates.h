#pragma once
// The track's template objects (inactive, each carrying the blueprint the generator copies) and
// its fixed chunks and tutorial scenery.
#include "platform/game_object.h"

namespace sb {

class Scene;

struct ObstacleTemplates {
    GameObject *trainA, *trainB, *movingTrain, *ramp;
    GameObject *lowBarrier, *midBarrier, *highBarrier;
    GameObject *bridge, *bridgeLeft, *bridgeRight, *powerPoles;
};
ObstacleTemplates BuildObstacleTemplates(GameObject& holder);

struct PickupTemplates {
    GameObject* coin;
    GameObject *doubleCoins, *sneakers, *magnet, *jetpack, *longJetpack, *hoverboard, *mysteryBox, *key;
};
PickupTemplates BuildPickupTemplates(GameObject& holder);

struct TrackChunks {
    GameObject *map1, *map2, *map6hamcho, *map5, *map4;
    GameObject* shortPiece;  // template
};
// The five fixed chunks wait inactive behind the start; the short piece is a template under `holder`.
TrackChunks BuildTrackChunks(Scene& scene, GameObject& holder);

struct TutorialScenery {
    GameObject* root;       // "maphd", inactive until a first game
    GameObject* coinGroup;  // tagged "hidecoin": hidden when the track is cleared
};
TutorialScenery BuildTutorialScenery(Scene& scene);

// A coin placed by hand (not one of the pool), spinning on its own.
GameObject& BuildStandaloneCoin(GameObject& parent, Vec3 localPosition);

}  // namespace sb
