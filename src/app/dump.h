#pragma once
// The state dump of automation: one JSON object with time, the runner, every shared
// field, the active panels, the text of every text widget and every store key.
#include <string>

namespace sb {

class Engine;
class SharedFieldTable;

std::string DumpState(Engine& engine, const SharedFieldTable& fields);

}  // namespace sb
