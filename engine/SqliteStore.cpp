// Placeholder until the store lands: keeps values in memory.
#include "engine/SqliteStore.h"
