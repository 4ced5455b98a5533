#pragma once
// The track generator: recycles the ring of eight track chunks as the runner passes the
// generation line, places one pre-built obstacle pattern per step with its coin layout, and
// lays the coins of the pool, the power-up drops and the jetpack flight trails.
#include <array>
#include <string_view>
#include <vector>

#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/ref.h"
#include "world/coin_rows.h"
#include "world/obstacle_patterns.h"

namespace sb {

struct CoinLayoutEntry;
enum class PushBackKind;

class Makesupway : public Behaviour {
public:
    using ObjectList = std::vector<Ref<GameObject>>;

    inline static Ref<Makesupway> makemap;
    inline static bool isnewgame = false;  // first game on this device: lay the tutorial
    inline static float checkshowx = 100;  // z of the next generation line

    // ---- scene references ----
    Ref<GameObject> Map1, Map2, Map6hamcho, Map5, Map4;  // the five fixed 80-long chunks
    Ref<GameObject> makesupwaymap3;                      // template of the 40-long short piece
    Ref<GameObject> makesupway;                          // the initial layout runs while it exists
    Ref<GameObject> MapHowToPlay;                        // tutorial scenery
    Ref<GameObject> makeemtyshipdie1, makeemtyshipdie2, makeemtyshipdiemuving, makeemtyship;
    Ref<GameObject> makeembars_smore, makeembars_big, makeembars_biger;
    Ref<GameObject> makeembridge, makeembridgeleft, makeembridgerigh, powerpoles;
    Ref<GameObject> makeitemcoin, makeitemhutcoin, makeitembay, makeitembaylong, makeitemnhay;
    Ref<GameObject> makeitemx2coin, makeitemvan, makeitembox, makeitemkey;
    ObjectList hidecoin;  // hidden by the clearing routine

    // ---- chunk ring and patterns ----
    float checkshow = 0;  // the runner's z, every frame
    Vec3 location;        // chunk cursor: the next chunk starts at its z
    float addlocation = 0;
    int valueofmap = 0;  // slot the next step fills
    Ref<GameObject> bettwen;
    ObjectList map2, map21, map22;  // the short-piece groups of slots 2, 3, 4
    // mapemty[n] is the object list "mapemtyN" of pattern n (1-20; index 0 unused).
    std::array<ObjectList, kPatternListCount + 1> mapemty;
    ObjectList allemty;
    int lasrandum = 0;
    bool call = true;
    float distinct = 0;
    float distinctplayer = 30;
    float DistanceTranslate = 0;

    // ---- pattern building ----
    Vec3 locationemty;
    int cchangeship = 0;
    float dx = 1000;
    Ref<GameObject> makeemtyshipdie;  // stationary-train template chosen last

    // ---- coins and power-ups ----
    ObjectList ManagerAllcoin;  // the pool; 298 is "coinend", 299 "coinendtem2"
    ObjectList ManagerAllitem;  // power-ups of drops
    int valuecoinintance = 0;
    Vec3 vectorcoin;
    Vec3 tranformcoin;
    Vec3 tranformitem;
    Vec3 tranformiteflybt, tranformiteflyl, tranformiteflyr;
    Ref<GameObject> craate1, craate2, craate3;
    ObjectList mb;
    Ref<GameObject> coinend;
    bool AlowlcreatecoinforFly = true;
    bool ismakecoin = true;
    float timedelay = 0.2f;

    // ---- push-back ----
    float muving = -300;
    bool alowback = true;

    void Start() override;
    void Update() override;

    // Chunk ring and patterns.
    Routine CheckshowGameOject();
    void RandumMapInThestartGame(int pattern, int value);
    Routine randumallmap();
    void randumtheemty();
    Routine whatcallbackmap();
    Routine Randummap(int pattern, int mapformake);
    void Enable();
    void Addallitem(const ObjectList& list);

    // Obstacle patterns.
    void createemty(std::string_view name, stylecreate style, std::string_view namemap);
    Routine emty(int pattern, float tranformz);

    // Coins and power-ups.
    void Createcoin();
    GameObject& GetPositioncoin();
    Routine Createitem(int value, float tranformz, stylecreatecoin style, stylecreatecoinposisition styleposison);
    Routine createallitem(float transformz, createitemposition stylecreate);
    Routine Createcoinformap(int map, float tranormzz);
    Routine creacoinforitemfly(float tranformzst);
    Routine createcoinforitemflylong(float tranformzst);
    Routine CreaTeCoinInmap5();
    Routine CreateCoinWenDie(float ztranform);
    Routine Delaydestroi();
    void Deletecoin();

    // The push-backs that clear the track ahead: the first kind resumes a run, the second readies
    // the next one after a game over.
    Routine MuvingbackAllemtyWenhaveitemVan(bool checkvan);
    Routine MuvingbackAllemtyWendie();
    Routine delay(bool cv);
    void Backshipitem() {}

    // For the state dump.
    int ActiveObstacleCount() const;
    int ActiveCoinCount() const;
    int ActivePowerUpCount() const;  // drops and trail prizes alike

private:
    float RunnerZ() const;
    GameObject& PowerUpTemplate(PowerUpKind kind) const;
    GameObject& TakePoolCoin(Vec3 at, bool activate);
    GameObject& CreatePowerUp(PowerUpKind kind, Vec3 at);
    void MoveAllPatternsBack();
    void PutRunnerBehindLine(PushBackKind kind);
    void StartCoinEntry(const CoinLayoutEntry& entry, float baseZ);
    // The opening's Enable, spread over a few frames: over a thousand colliders leaving the
    // physics in one frame is a stutter. What a placement brings out meanwhile stays out.
    Routine EnableGradually();
    void KeepPlaced(const GameObject& o);

    std::vector<const GameObject*> placedWhileSwitchingOff_;
    bool switchingOff_ = false;
};

}  // namespace sb
