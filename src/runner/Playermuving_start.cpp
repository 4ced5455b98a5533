// Set-up of the runner: which character and board it shows, and its power-up models.
#include "runner/Playermuving.h"

#include "economy/managerdata.h"
#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/physics_components.h"

namespace sb {

namespace {

// Uses the reference without a test, so the objects passed in must be set.
void ShowIf(const Ref<GameObject>& object, bool shown) { object->SetActive(shown); }

// Puts a sneaker on its foot bone, offset in world axes, and lets it move with the foot.
void Fit(const Ref<GameObject>& sneaker, const Ref<GameObject>& bone, Vec3 offset) {
    Transform& s = sneaker->transform();
    s.SetPosition(bone->transform().position() + offset);
    s.SetParent(&bone->transform(), true);
}

}  // namespace

void Playermuving::Start() { StartStep(); }

void Playermuving::StartStep() {
    setTranformitem();
    GameObject* h = gameObject().FindChild("head");
    head = h;
    // A character name the scene does not know leaves the runner without a model; it
    // still runs, registers and scores.
    if (GameObject* model = playermodol.get()) {
        rotationanimation = model->transform().eulerAngles();
        posisonanimation = model->transform().position();
    }
    savethetranformcheckformuvingvoin = Position().z;
    rb = gameObject().GetComponent<Rigidbody>();
    SetFLyLong(false);
    ShowIf(baycao, false);
    ShowIf(van, false);
    SetVan(false);
    touchtheship = false;
    allowcall = true;
    alowjupm = true;
    EndRun();
    player = this;
    loaddatavan();
}

// Needs managerdata::manager to exist already. Entries of Allplayer stay active only if they carry
// the saved character's name. playermodol is assigned only for the three names tested below; with
// another name it keeps what it held.
void Playermuving::setTranformitem() {
    const std::string selected = managerdata::manager->Getnowcharacter();
    for (const Ref<GameObject>& entry : Allplayer) {
        if (entry->name != selected) {
            entry->SetActive(false);
            continue;
        }
        entry->SetActive(true);
        if (selected == "nvchinh" || selected == "nvgirl" || selected == "nvgau") {
            playermodol = gameObject().FindChild(selected);
            FitSneakers(selected);
        }
    }
    // Without a model the animator is null, and Param then ignores its calls.
    animationPlayer = playermodol ? playermodol->GetComponent<Animator>() : nullptr;
}

void Playermuving::FitSneakers(const std::string& character) {
    if (character == "nvchinh") {
        Fit(giayleft, tagettranformgiayleft, {0.2f, 0, 0});
        Fit(giayrigh, tagettranformgiayright, {0.2f, 0, 0});
    } else if (character == "nvgirl") {
        Fit(giayleft, tagettranformgiayleftgirl, {0.1f, 0, 0});
        Fit(giayrigh, tagettranformgiayrightgirl, {0.1f, -0.03f, 0});
    } else if (character == "nvgau") {
        Fit(giayleft, tagettranformgiayleftgau, {0.1f, 0, 0});
        // Here the left sneaker also takes the bone's x angle and 30 degrees more about z: a bone
        // x of 10 and own angles of (0, 90, 0) give (10, 90, 30).
        Vec3 own = giayleft->transform().eulerAngles();
        float boneX = tagettranformgiayleftgau->transform().eulerAngles().x;
        giayleft->transform().SetEulerAngles({boneX, own.y, own.z + 30});
        Fit(giayrigh, tagettranformgiayrightgau, {0.2f, 0, 0});
    }
}

void Playermuving::loaddatavan() {
    // Holds references, so clearing and filling a list through it changes the runner's own member.
    struct Boards {
        Ref<GameObject>& parent;
        std::vector<Ref<GameObject>>& list;
    };
    Boards all[] = {{vantranform, vantranformlist},
                    {vantranformgau, vantranformlistgau},
                    {vantranformgirl, vantranformlistgirl},
                    {vantranformdown, vantranformdownlist}};
    const std::string selected = managerdata::manager->Getvanuser();
    for (Boards& b : all) {
        // Collected afresh each time, so a repeated set-up does not list a board twice.
        b.list.clear();
        for (Transform* child : b.parent->transform().children()) b.list.push_back(&child->gameObject());
        // If no child has the saved name, the whole list ends up hidden.
        for (const Ref<GameObject>& board : b.list) board->SetActive(board->name == selected);
    }
}

// Looks the name up again on each call, so it follows the saved choice even if that changed after
// set-up. Returns null when no entry matches.
GameObject* Playermuving::GetojectPlayer() const {
    const std::string selected = managerdata::manager->Getnowcharacter();
    for (const Ref<GameObject>& entry : Allplayer)
        if (entry && entry->name == selected) return entry.get();
    return nullptr;
}

// Switches the objects only. Manageritem::van is separate, so checkhaveitemvan and
// stopanimationitem clear that flag themselves when a board ends.
void Playermuving::SetVan(bool value) {
    ShowIf(van, value);
    ShowIf(vangau, value);
    ShowIf(vangirl, value);
}

void Playermuving::SetFLyLong(bool style) {
    ShowIf(baycaodai, style);
    ShowIf(baycaodai1, style);
    ShowIf(baycaodai2, style);
}

void Playermuving::Param(const char* name, bool value) {
    if (Animator* a = animationPlayer.get()) a->SetBool(name, value);
}

void Playermuving::SetGravity(Vec3 g) { engine().SetGravity(g); }

Vec3 Playermuving::Position() const { return transform().position(); }

void Playermuving::SetPosition(Vec3 p) { transform().SetPosition(p); }

}  // namespace sb
