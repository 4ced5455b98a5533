#include "support/run_state.h"

#include "platform/shared_fields.h"
#include "scene/shared_field_list.h"

namespace sb {

void ResetSharedRunState() {
    SharedFieldTable fields;
    ListSharedFields(fields);
    fields.ResetAll();
}

}  // namespace sb
