#pragma once
// Puts every shared run-state field back to its start-up value, so that cases of one table
// that start the game again each begin as a fresh process would.
namespace sb {

void ResetSharedRunState();

}  // namespace sb
