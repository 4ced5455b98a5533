#include "app/dump.h"

#include <variant>

#include "app/json.h"
#include "platform/detail/ui_system.h"
#include "platform/engine.h"
#include "platform/physics_system.h"
#include "platform/shared_fields.h"
#include "platform/store.h"
#include "platform/ui.h"

namespace sb {

namespace {

void WriteVec(JsonWriter& j, Vec3 v) {
    j.BeginArray().Number(v.x).Number(v.y).Number(v.z).EndArray();
}

void WriteValue(JsonWriter& j, const FieldValue& v) {
    std::visit([&](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, bool>) j.Bool(x);
        else if constexpr (std::is_same_v<T, int>) j.Int(x);
        else if constexpr (std::is_same_v<T, float>) j.Number(x);
        else j.String(x);
    }, v);
}

}  // namespace

std::string DumpState(Engine& engine, const SharedFieldTable& fields) {
    JsonWriter j;
    j.BeginObject();
    j.Key("frame").Int(static_cast<long long>(engine.time().frameCount));
    j.Key("time").Number(engine.time().time);
    j.Key("timeScale").Number(engine.time().timeScale);
    j.Key("scene").String(engine.scene().name());
    j.Key("objects").Int(static_cast<long long>(engine.scene().objectCount()));

    j.Key("runner");
    if (GameObject* runner = engine.scene().FindWithTag("Player")) {
        j.BeginObject();
        j.Key("position");
        WriteVec(j, runner->transform().position());
        j.Key("velocity");
        if (Rigidbody* rb = runner->GetComponent<Rigidbody>()) WriteVec(j, rb->velocity());
        else j.Null();
        j.EndObject();
    } else {
        j.Null();
    }

    j.Key("fields").BeginObject();
    for (const SharedField& f : fields.all()) {
        j.Key(f.name);
        WriteValue(j, f.get());
    }
    j.EndObject();

    j.Key("panels").BeginArray();
    for (const std::string& p : engine.ui().ActivePanels()) j.String(p);
    j.EndArray();

    j.Key("texts").BeginObject();
    for (const auto& [name, text] : engine.ui().TextsByObjectName()) j.Key(name).String(text);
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
