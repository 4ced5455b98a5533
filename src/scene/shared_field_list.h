#pragma once

namespace sb {

class SharedFieldTable;

// Every shared run-state field and registry entry, by "Class.field", for automation and for
// the tests' reset-all. One line a field: `fields.Add("Class.field", &Class::field);` for
// plain fields and registry `Ref`s (a `Ref` reads as whether its component is registered
// and resets to empty); `AddComputed` only for values worked out from others. A field's
// initializer in its header must be a constant, since its value is kept before main.
void ListSharedFields(SharedFieldTable& fields);

}  // namespace sb
