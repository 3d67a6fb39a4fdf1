// Singletons live in base/, below the engine, so that the tables can hold theirs; the framework's name for them stays.
#pragma once

#include "base/singleton.h"
