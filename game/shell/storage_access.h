// The game's way to its saved keys and files: the engine's storage system of the running engine.
#pragma once
#include "engine/platform/storage_system.h"

// Null when no engine with a storage system is running (then saving is skipped, with a log line).
engine::StorageSystem* GameStorage();
