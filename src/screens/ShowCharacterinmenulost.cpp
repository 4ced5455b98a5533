/*
 * Collects the models once in Start, then on each enable switches on the one whose object name
 * equals the stored selection.
 */
#include "screens/ShowCharacterinmenulost.h"

#include <string>

#include "economy/managerdata.h"
#include "platform/game_object.h"

namespace sb {

void ShowCharacterinmenulost::Start() {
    Allplayer.clear();
    for (Transform* child : allplayer->transform().children()) Allplayer.push_back(&child->gameObject());
    collected_ = true;
    ShowSelected();
}

void ShowCharacterinmenulost::OnEnable() {
    // An enable before Start finds Allplayer unfilled; Start makes that first selection itself.
    if (collected_) ShowSelected();
}

void ShowCharacterinmenulost::ShowSelected() {
    const std::string selected = managerdata::manager->Getnowcharacter();
    for (const Ref<GameObject>& entry : Allplayer) entry->SetActive(entry->name == selected);
}

}  // namespace sb
