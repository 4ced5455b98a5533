#pragma once
// The state dump of automation: one JSON object with time, the runner, the chaser, the
// camera, every shared field, the active panels, the buttons a script can press, the shown
// timer bars, the text of every text widget and every store key.
#include <string>
#include <vector>

namespace sb {

class Engine;
class GameObject;
class SharedFieldTable;

std::string DumpState(Engine& engine, const SharedFieldTable& fields);
// What a script can press: every shown, interactable button, in scene order.
std::vector<GameObject*> ShownButtons(Engine& engine);

}  // namespace sb
