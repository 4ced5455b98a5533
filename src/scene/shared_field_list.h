#pragma once

namespace sb {

class SharedFieldTable;

// Every shared run-state field and registry entry, by "Class.field", for automation.
// A registry entry reads as whether its component is registered.
void ListSharedFields(SharedFieldTable& fields);

}  // namespace sb
