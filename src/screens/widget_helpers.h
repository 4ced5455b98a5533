#pragma once
// Small shorthands the screen controller's files share for showing objects and writing numbers.
#include <string>

#include "platform/game_object.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace sb::screens {

inline void Show(const Ref<GameObject>& object, bool shown) { object->SetActive(shown); }
template <class W>
void ShowWidget(const Ref<W>& widget, bool shown) { widget->gameObject().SetActive(shown); }
inline void Write(const Ref<Text>& text, int value) { text->text = std::to_string(value); }

}  // namespace sb::screens
