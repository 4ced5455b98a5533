#include "scene/services_objects.h"

#include <memory>

#include "platform/animation.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "services/UimanagerAdmod.h"
#include "services/connection_notice.h"
#include "services/glInters.h"
#include "services/toast_view.h"
#include "services/veldfb.h"
#include "services/veldinitadmod.h"

namespace sb {

namespace {

// Over every screen of the game.
constexpr int kServicesCanvasOrder = 100;

// Returns the new component, not its object; callers reach the object through gameObject() when
// they need a parent for children.
template <class T>
T& AddWidget(Scene& scene, const std::string& name, GameObject& parent) {
    return scene.CreateObject(name, &parent.transform()).AddComponent<T>();
}

// The anchors span the parent's full width, so the -40 is a margin rather than a width: on the 460
// wide card a label gets 420. The y offset counts from the parent's vertical middle.
Text& AddLabel(Scene& scene, const std::string& name, GameObject& parent, const std::string& text, float fontSize,
               float y, float height) {
    Text& label = AddWidget<Text>(scene, name, parent);
    label.anchorMin = {0, 0.5f};
    label.anchorMax = {1, 0.5f};
    label.size = {-40, height};
    label.anchoredPosition = {0, y};
    label.text = text;
    label.fontSize = fontSize;
    return label;
}

// The no-connection card: it slides down under the top of the screen, clear of the banner.
Animator& BuildNotice(Scene& scene, GameObject& canvas) {
    GameObject& notice = scene.CreateObject("amin", &canvas.transform());
    Widget& area = notice.AddComponent<Widget>();
    area.Stretch();

    // The open clip carries just a name and a length of 1; no curves are set on it here.
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("idle");
    AnimationClip open;
    open.name = "open";
    open.length = 1;
    controller->AddState("open", open);
    Animator& animator = notice.AddComponent<Animator>();
    animator.SetController(controller);
    // Unscaled time keeps the notice independent of the game's time scale, so it can still play
    // when game time is stopped.
    animator.updateUnscaled = true;
    animator.SetEnabled(false);

    Panel& card = AddWidget<Panel>(scene, "noticecard", notice);
    // Anchor and pivot are both top centre, so the offset places the card's top edge: it rests
    // from 150 to 262 below the top of the canvas.
    card.anchorMin = card.anchorMax = {0.5f, 1};
    card.pivot = {0.5f, 1};
    card.anchoredPosition = {0, -150};
    card.size = {460, 112};
    card.cornerRadius = 22;
    card.color = Color::Hex(0xC8413A, 0.95f);
    Text& title = AddLabel(scene, "noticetitle", card.gameObject(), "No internet connection", 30, 16, 40);
    Text& detail = AddLabel(scene, "noticedetail", card.gameObject(), "Check your network and try again", 21, -22, 30);
    detail.color = Color(1, 0.9f, 0.88f, 1);

    // cardWidget and background are the same Panel, so a change made through one shows in the
    // other.
    ConnectionNotice& look = notice.AddComponent<ConnectionNotice>();
    look.animator = &animator;
    look.card = &card.gameObject();
    look.cardWidget = &card;
    look.background = &card;
    look.title = &title;
    look.detail = &detail;
    return animator;
}

void BuildToast(Scene& scene, GameObject& canvas) {
    GameObject& holder = scene.CreateObject("toastview", &canvas.transform());
    holder.AddComponent<Widget>().Stretch();
    Panel& pill = AddWidget<Panel>(scene, "toast", holder);
    pill.anchorMin = pill.anchorMax = {0.5f, 0};
    pill.pivot = {0.5f, 0};
    pill.anchoredPosition = {0, 120};
    pill.size = {300, 64};
    // Half of the 64 height, which makes the ends full half circles; a change of height needs a
    // new radius.
    pill.cornerRadius = 32;
    pill.color = Color::Hex(0x1E2126, 0.82f);
    Text& text = AddLabel(scene, "toasttext", pill.gameObject(), "", 26, 0, 48);
    // Replaces the label's side margins: the text area is now the pill's full 300 instead of 260,
    // and follows the pill if that is resized.
    text.size = {0, 48};

    ToastView& view = holder.AddComponent<ToastView>();
    view.pill = &pill.gameObject();
    view.background = &pill;
    view.label = &text;
}

// The sign-in controls stay hidden until a screen puts them where it wants them.
void BuildSignInControls(Scene& scene, GameObject& canvas, veldfb& signIn) {
    GameObject& group = scene.CreateObject("showbtnss", &canvas.transform());
    Widget& area = group.AddComponent<Widget>();
    area.anchorMin = area.anchorMax = {0.5f, 1};
    area.pivot = {0.5f, 1};
    area.anchoredPosition = {0, -40};
    area.size = {240, 72};
    // Hides the button, icon and label built below as well, since they are children of this group.
    group.SetActive(false);

    Button& login = AddWidget<Button>(scene, "btnlogin", group);
    login.Stretch();
    login.normalTint = Color::Hex(0x3B5BA5);
    // The listener holds its own Ref and follows it without a null check, so the veldfb component
    // must exist whenever the button can be pressed.
    login.AddListener([ref = Ref<veldfb>(&signIn)] { ref->longin(); });
    Image& icon = AddWidget<Image>(scene, "imglog", login.gameObject());
    icon.anchorMin = icon.anchorMax = {0, 0.5f};
    icon.anchoredPosition = {40, 0};
    icon.size = {40, 40};
    icon.sprite = kNoSprite;
    AddLabel(scene, "txtlogin", login.gameObject(), "Sign in", 26, 0, 40).anchoredPosition = {24, 0};

    // Sits in the same place and size as the sign-in group but hangs from the canvas, so it can be
    // shown while that group is inactive.
    Panel& online = AddWidget<Panel>(scene, "PanelOnline", canvas);
    online.anchorMin = online.anchorMax = {0.5f, 1};
    online.pivot = {0.5f, 1};
    online.anchoredPosition = {0, -40};
    online.size = {240, 72};
    online.cornerRadius = 14;
    online.color = Color::Hex(0x2E8B57, 0.9f);
    Image& onlineImage = online.gameObject().AddComponent<Image>();
    onlineImage.color = Color(1, 1, 1, 0);  // an avatar frame that has no picture to hold
    onlineImage.SetEnabled(false);
    Image& second = AddWidget<Image>(scene, "cldt", online.gameObject());
    second.anchorMin = second.anchorMax = {0, 0.5f};
    second.anchoredPosition = {40, 0};
    second.size = {40, 40};
    // Disables the image and not its object: activating the panel alone won't show it.
    second.SetEnabled(false);
    online.gameObject().SetActive(false);

    signIn.imglog = &icon;
    signIn.PanelOnline = &online.gameObject();
    signIn.cldt = &second.gameObject();
    signIn.showbtnss = &group;
}

}  // namespace

void BuildServicesObjects(Scene& scene) {
    GameObject& canvas = scene.CreateObject("servicescanvas");
    canvas.AddComponent<Canvas>().sortOrder = kServicesCanvasOrder;

    GameObject& signInObject = scene.CreateObject("veldfb");
    veldfb& signIn = signInObject.AddComponent<veldfb>();
    signIn.amin = &BuildNotice(scene, canvas);
    BuildSignInControls(scene, canvas, signIn);
    BuildToast(scene, canvas);

    scene.CreateObject("glInters").AddComponent<glInters>();
    scene.CreateObject("veldinitadmod").AddComponent<veldinitadmod>();
    // The shop's earn-coins page hands it its three buttons.
    UimanagerAdmod& earn = scene.CreateObject("UimanagerAdmod").AddComponent<UimanagerAdmod>();
    auto button = [&scene](const char* name) -> Button* {
        GameObject* go = scene.FindAny(name);
        return go ? go->GetComponent<Button>() : nullptr;
    };
    earn.btn_Getcoinvideo = button("btn_Getcoinvideo");
    earn.btn_Getcoin_logto_facebook = button("btn_Getcoin_logto_facebook");
    earn.btn_Getcoin_Intall_App = button("btn_Getcoin_Intall_App");
}

}  // namespace sb
