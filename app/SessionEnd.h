#pragma once
#include "engine/platform/KeyValueStore.h"

namespace game {

// The exit status of a run that ended with status, once its last commit is done: a session whose
// last commit failed was not saved, which is said and never reported as success.
int SessionEndStatus(const engine::KeyValueStore& store, int status);

}  // namespace game
