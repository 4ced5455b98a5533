// Coin trails high above the track for jetpack flights.
#include "platform/engine.h"
#include "economy/managerdata.h"
#include "world/Chekdestroi.h"
#include "track/track_measures.h"
#include "world/Makesupway.h"

namespace sb {

namespace {
using track::kLaneX;
constexpr float kShortTrailStepWait = 0.005f;
// Steps 1 to 18 lay three coins each, step 19 the closing row with the marker, and step 20 the
// prizes.
constexpr int kShortTrailCoinSteps = 18;
constexpr int kPrizeDraws = 4;

void AdvanceLanes(Vec3& middle, Vec3& left, Vec3& right) {
    middle.z += kTrailSpacing;
    left.z += kTrailSpacing;
    right.z += kTrailSpacing;
}
}  // namespace

// Lays the short trail over 20 waits with its coins still hidden. The three lane cursors are
// members and keep their values across those waits, so two runs at once would move each other's
// cursors.
Routine Makesupway::creacoinforitemfly(float tranformzst) {
    tranformiteflybt = {kLaneX[1], kTrailHeight, tranformzst};
    tranformiteflyl = {kLaneX[0], kTrailHeight, tranformzst};
    tranformiteflyr = {kLaneX[2], kTrailHeight, tranformzst};
    // Collects the 56 pool coins and the marker in the order they are placed, so that the last
    // loop can show them together.
    ObjectList placed;
    for (int step = 1; step <= kShortTrailSteps; ++step) {
        co_await Wait(kShortTrailStepWait);
        if (step <= kShortTrailCoinSteps) {
            for (Vec3 p : {tranformiteflybt, tranformiteflyl, tranformiteflyr}) placed.push_back(&TakePoolCoin(p, false));
            AdvanceLanes(tranformiteflybt, tranformiteflyl, tranformiteflyr);
        } else if (step == kShortTrailCoinSteps + 1) {
            placed.push_back(&TakePoolCoin(tranformiteflyl, false));
            GameObject& marker = *ManagerAllcoin[kShortTrailMarker];
            // The marker takes the middle lane in place of a coin, 36 past the start after 18
            // advances of 2. The cursors do not advance in this step, so the prizes land on the
            // same three places.
            marker.transform().SetPosition(tranformiteflybt);
            placed.push_back(&marker);
            placed.push_back(&TakePoolCoin(tranformiteflyr, false));
        } else {
            const TrailPrizes prizes = ShortTrailPrizes(engine().random().Range(0, kPrizeDraws));
            // The three members hold the templates to copy, not the power-ups created from them.
            craate1 = &PowerUpTemplate(prizes.middle);
            craate2 = &PowerUpTemplate(prizes.left);
            craate3 = &PowerUpTemplate(prizes.right);
            Scene& scene = engine().scene();
            scene.Instantiate(*craate1, tranformiteflybt, transform().rotation());
            scene.Instantiate(*craate2, tranformiteflyl, transform().rotation());
            scene.Instantiate(*craate3, tranformiteflyr, transform().rotation());
        }
    }
    // The whole trail appears at once.
    for (Ref<GameObject>& coin : placed) ShowPoolCoin(*coin);
}

// After one frame lays the whole long trail without another wait, as a single line of coins that
// may change lane every ten.
Routine Makesupway::createcoinforitemflylong(float tranformzst) {
    co_await NextFrame();
    const int length = LongTrailLength(managerdata::manager->GetDataItemFly());
    if (AlowlcreatecoinforFly) {
        AlowlcreatecoinforFly = false;
        tranformiteflybt = {kLaneX[1], kTrailHeight, tranformzst};
        tranformiteflyl = {kLaneX[0], kTrailHeight, tranformzst};
        tranformiteflyr = {kLaneX[2], kTrailHeight, tranformzst};
        float laneX = kLaneX[1];
        float z = tranformzst;
        for (int u = 0; u < length; ++u) {
            // Leaving out u = 0 means the first turn comes at coin 10, so a bend reaching three
            // coins back always finds them in mb.
            const bool mayTurn = u > 0 && u % kLongTrailStretch == 0;
            const float previousX = laneX;
            // The draw may give the current lane again; then there are no bends and the line runs
            // straight on.
            if (mayTurn) laneX = LongTrailLaneX(engine().random().Range(0, 3));
            mb.push_back(&TakePoolCoin({laneX, kTrailHeight, z}, true));
            // Coins already lie 2 apart, so the bends change only their x. A turn at coin 20
            // across two lanes shifts coins 19, 18 and 17, which stay 2, 4 and 6 behind.
            if (mayTurn)
                for (const TrailBend& bend : BendsForLaneChange(previousX, laneX))
                    mb[size_t(u - bend.back)]->transform().SetPosition({bend.x, kTrailHeight, z - bend.zBehind});
            z += kTrailSpacing;
            // The lane cursors advance with each coin, so the prizes stand one step past the last
            // one: for 150 coins at 300 from the start, with the marker at 298.
            AdvanceLanes(tranformiteflybt, tranformiteflyl, tranformiteflyr);
        }
        const TrailPrizes prizes = LongTrailPrizes(engine().random().Range(0, kPrizeDraws));
        CreatePowerUp(prizes.middle, tranformiteflybt);
        CreatePowerUp(prizes.left, tranformiteflyl);
        CreatePowerUp(prizes.right, tranformiteflyr);
        GameObject& marker = *ManagerAllcoin[kLongTrailMarker];
        if (!mb.empty()) marker.transform().SetPosition(mb.back()->transform().position());
        ShowPoolCoin(marker);
    }
    coinend = ManagerAllcoin[kLongTrailMarker];
    // The list must be empty for the next trail, because the bends use the coin's number in the
    // trail as its index in mb.
    mb.clear();
    AlowlcreatecoinforFly = true;
}

}  // namespace sb
