/*
 * Turns a success into ExitFailed when the store reports a commit problem, and keeps a status that
 * already tells of failure.
 */
#include "app/SessionEnd.h"

#include <iostream>

#include "app/ExitCodes.h"

namespace game {

int SessionEndStatus(const engine::KeyValueStore& store, int status) {
    const std::string problem = store.CommitProblem();
    if (problem.empty()) return status;
    std::cerr << "brastelmoor: the game was not saved: " << problem << "\n";
    return status == ExitOk ? ExitFailed : status;
}

}  // namespace game
