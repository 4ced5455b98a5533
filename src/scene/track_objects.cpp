#include "scene/track_objects.h"

#include "daily/DailyRun.h"
#include "platform/engine.h"
#include "records/RunTally.h"
#include "scene/intro_trains.h"
#include "scene/track_meshes.h"
#include "scene/track_templates.h"
#include "world/Makesupway.h"

namespace sb {

void RegisterTrackAssets(Engine& engine) { RegisterTrackMeshes(engine.meshes()); }

void BuildTrackObjects(Scene& scene) {
    GameObject& templates = scene.CreateObject("track templates");
    templates.SetActive(false);
    const ObstacleTemplates obstacles = BuildObstacleTemplates(templates);
    const PickupTemplates pickups = BuildPickupTemplates(templates);
    const TrackChunks chunks = BuildTrackChunks(scene, templates);
    const TutorialScenery tutorial = BuildTutorialScenery(scene);
    BuildIntroTrains(scene);

    GameObject& generator = scene.CreateObject("makesupway");
    generator.AddComponent<DailyRun>();  // before the generator, which draws from the day's stream
    generator.AddComponent<RunTally>();
    auto& m = generator.AddComponent<Makesupway>();
    m.Map1 = chunks.map1;
    m.Map2 = chunks.map2;
    m.Map6hamcho = chunks.map6hamcho;
    m.Map5 = chunks.map5;
    m.Map4 = chunks.map4;
    m.makesupwaymap3 = chunks.shortPiece;
    m.makesupway = &generator;
    m.MapHowToPlay = tutorial.root;
    m.hidecoin = {tutorial.coinGroup};
    m.makeemtyshipdie1 = obstacles.trainA;
    m.makeemtyshipdie2 = obstacles.trainB;
    m.makeemtyshipdiemuving = obstacles.movingTrain;
    m.makeemtyship = obstacles.ramp;
    m.makeembars_smore = obstacles.lowBarrier;
    m.makeembars_big = obstacles.midBarrier;
    m.makeembars_biger = obstacles.highBarrier;
    m.makeembridge = obstacles.bridge;
    m.makeembridgeleft = obstacles.bridgeLeft;
    m.makeembridgerigh = obstacles.bridgeRight;
    m.powerpoles = obstacles.powerPoles;
    m.makeitemcoin = pickups.coin;
    m.makeitemhutcoin = pickups.magnet;
    m.makeitembay = pickups.jetpack;
    m.makeitembaylong = pickups.longJetpack;
    m.makeitemnhay = pickups.sneakers;
    m.makeitemx2coin = pickups.doubleCoins;
    m.makeitemvan = pickups.hoverboard;
    m.makeitembox = pickups.mysteryBox;
    m.makeitemkey = pickups.key;
}

}  // namespace sb
