#include "app/dump.h"

#include <functional>
#include <optional>
#include <variant>

#include "app/json.h"
#include "chase/veldemty.h"
#include "daily/DailyRun.h"
#include "daily/Ghostrunner.h"
#include "app/track_ahead.h"
#include "platform/engine.h"
#include "platform/frame_visibility.h"
#include "platform/physics_components.h"
#include "platform/render_components.h"
#include "platform/shared_fields.h"
#include "platform/store.h"
#include "platform/ui.h"
#include "scene/runner_rig.h"
#include "world/Makesupway.h"

namespace sb {

namespace {

void WriteVec(JsonWriter& j, Vec3 v) {
    j.BeginArray().Number(v.x).Number(v.y).Number(v.z).EndArray();
}

// Picks the JSON type from the alternative the variant holds at run time. The exact type tests
// keep a bool from being written as a number. Whatever is not bool, int or float falls through to
// String, so a new alternative needs a branch here unless String accepts it.
void WriteValue(JsonWriter& j, const FieldValue& v) {
    std::visit([&](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, bool>) j.Bool(x);
        else if constexpr (std::is_same_v<T, int>) j.Int(x);
        else if constexpr (std::is_same_v<T, float>) j.Number(x);
        else j.String(x);
    }, v);
}

// Visits a parent before its children. An object being removed hides its whole subtree, but an
// inactive one is still visited, so callbacks that want shown things must test isActiveAndEnabled
// themselves.
void ForEachObject(GameObject& go, const std::function<void(GameObject&)>& fn) {
    if (go.isBeingRemoved()) return;
    fn(go);
    for (Transform* c : go.transform().children()) ForEachObject(c->gameObject(), fn);
}

void ForEachObject(Engine& engine, const std::function<void(GameObject&)>& fn) {
    for (GameObject* root : engine.scene().roots()) ForEachObject(*root, fn);
}

void WriteButtons(JsonWriter& j, Engine& engine) {
    j.BeginArray();
    for (GameObject* go : ShownButtons(engine)) j.String(go->name);
    j.EndArray();
}

// Every shown bar, by object name: a slider's value and maximum, a filled image's fill.
void WriteBars(JsonWriter& j, Engine& engine) {
    j.BeginObject();
    ForEachObject(engine, [&](GameObject& go) {
        for (const auto& c : go.components()) {
            // The cast gives null for other component types, so s is tested before it is used.
            if (auto* s = dynamic_cast<Slider*>(c.get()); s && s->isActiveAndEnabled()) {
                j.Key(go.name).BeginObject();
                j.Key("value").Number(s->value).Key("max").Number(s->maxValue).Key("fill").Number(s->normalized());
                j.EndObject();
            } else if (auto* im = dynamic_cast<Image*>(c.get());
                       im && im->isActiveAndEnabled() && im->fill != FillMethod::None) {
                // Reached only for a shown image with a fill method, which leaves plain pictures
                // out. Such an image has no value or maximum, just its fill amount.
                j.Key(go.name).BeginObject().Key("fill").Number(im->fillAmount).EndObject();
            }
        }
    });
    j.EndObject();
}

// The seed of the patterns (the day's on a daily track) and the patterns laid ahead.
void WriteTrack(JsonWriter& j, Engine& engine) {
    j.BeginObject();
    j.Key("daily").Bool(DailyRun::active);
    j.Key("date");
    if (DailyRun::active) j.String(DailyRun::date);
    else j.Null();
    j.Key("seed");
    if (DailyRun::active) j.String(std::to_string(DailyRun::seed));
    else j.Null();
    j.Key("patterns").BeginArray();
    const GameObject* runner = engine.scene().FindWithTag("Player");
    if (const Makesupway* track = Makesupway::makemap.get(); track && runner)
        for (int n : PatternsAhead(*track, runner->transform().position().z)) j.String("mapemty" + std::to_string(n));
    j.EndArray();
    j.EndObject();
}

}  // namespace

// The order is that of the depth-first walk. The pointers are borrowed from the scene, so ask
// again after running frames instead of keeping the list.
std::vector<GameObject*> ShownButtons(Engine& engine) {
    std::vector<GameObject*> shown;
    ForEachObject(engine, [&](GameObject& go) {
        if (Button* b = go.GetComponent<Button>(); b && b->isActiveAndEnabled() && b->interactable) shown.push_back(&go);
    });
    return shown;
}

std::string DumpState(Engine& engine, const SharedFieldTable& fields) {
    JsonWriter j;
    j.BeginObject();
    j.Key("frame").Int(static_cast<long long>(engine.time().frameCount));
    j.Key("time").Number(engine.time().time);
    j.Key("timeScale").Number(engine.time().timeScale);
    j.Key("scene").String(engine.scene().name());
    j.Key("screen").BeginArray().Int(engine.screen().width).Int(engine.screen().height).EndArray();
    j.Key("objects").Int(static_cast<long long>(engine.scene().objectCount()));

    j.Key("runner");
    if (GameObject* runner = engine.scene().FindWithTag("Player")) {
        j.BeginObject();
        j.Key("position");
        WriteVec(j, runner->transform().position());
        j.Key("velocity");
        if (Rigidbody* rb = runner->GetComponent<Rigidbody>()) WriteVec(j, rb->velocity());
        else j.Null();
        // The figure as drawn: about 0.6 standing or running, near 0 lying down.
        j.Key("headAboveHips");
        if (std::optional<float> h = HeadAboveHips(*runner)) j.Number(*h);
        else j.Null();
        j.EndObject();
    } else {
        j.Null();
    }

    j.Key("chaser");
    if (veldemty::emtyplayer) {
        j.BeginObject().Key("position");
        WriteVec(j, veldemty::emtyplayer->transform().position());
        j.EndObject();
    } else {
        j.Null();
    }

    j.Key("track");
    WriteTrack(j, engine);

    j.Key("ghost");
    if (const Ghostrunner* ghost = Ghostrunner::ghost.get(); ghost && ghost->Running()) {
        j.BeginObject().Key("position");
        WriteVec(j, ghost->transform().position());
        j.EndObject();
    } else {
        j.Null();
    }

    j.Key("camera");
    if (Camera* cam = engine.mainCamera()) {
        j.BeginObject().Key("position");
        WriteVec(j, cam->transform().position());
        j.Key("fieldOfView").Number(cam->fieldOfView);
        j.Key("orthographic").Bool(cam->orthographic);
        j.EndObject();
    } else {
        j.Null();
    }

    // What a player would see this frame, culled as a window's renderer culls.
    j.Key("render");
    {
        const FrameVisibility seen = MeasureVisibility(engine);
        const GameObject* runner = engine.scene().FindWithTag("Player");
        j.BeginObject();
        j.Key("meshesDrawn").Int(seen.meshesDrawn);
        j.Key("meshesCulled").Int(seen.meshesCulled);
        j.Key("drawCalls").Int(seen.drawCalls);
        j.Key("runnerOnScreen").Bool(runner && engine.ShowsObject(*runner));
        j.EndObject();
    }

    j.Key("fields").BeginObject();
    for (const SharedField& f : fields.all()) {
        j.Key(f.name);
        WriteValue(j, f.get());
    }
    j.EndObject();

    j.Key("panels").BeginArray();
    for (const std::string& p : engine.ActivePanels()) j.String(p);
    j.EndArray();

    j.Key("buttons");
    WriteButtons(j, engine);

    j.Key("bars");
    WriteBars(j, engine);

    j.Key("texts").BeginObject();
    for (const auto& [name, text] : engine.TextsByObjectName()) j.Key(name).String(text);
    j.EndObject();

    j.Key("store");
    if (Store* store = engine.store()) {
        j.BeginObject();
        for (const std::string& key : store->Keys()) {
            j.Key(key);
            if (store->IsString(key)) j.String(store->GetString(key));
            else j.Int(store->GetInt(key));
        }
        j.EndObject();
    } else {
        j.Null();
    }
    j.EndObject();
    return j.str();
}

}  // namespace sb
