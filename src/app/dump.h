#pragma once
// The state dump of automation: one JSON object with time, the runner, the chaser, the
// camera, every shared field, the active panels, the buttons a script can press, the shown
// timer bars, the text of every text widget and every store key.
#include <string>

namespace sb {

class Engine;
class SharedFieldTable;

std::string DumpState(Engine& engine, const SharedFieldTable& fields);

}  // namespace sb
