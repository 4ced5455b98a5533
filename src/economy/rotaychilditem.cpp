/*
 * Finds the child once in Start, then turns it about its z axis by a fixed angle each frame while
 * istrue is set.
 */
#include "economy/rotaychilditem.h"

#include "economy/Canvatbuyshop.h"
#include "platform/game_object.h"

namespace sb {

namespace {
constexpr float kBoardTurn = 4;        // degrees a frame
constexpr float kCharacterTurn = 1.5f;
}  // namespace

void rotaychilditem::Start() {
    child = gameObject().FindChild("item");
    istrue = false;
}

void rotaychilditem::Update() {
    if (!istrue || !child) return;
    child->transform().Rotate({0, 0, Canvatbuyshop::openshopcharacter ? kCharacterTurn : kBoardTurn});
}

}  // namespace sb
