// Services live in base/, below the engine, so that the tables can reach up through one; the framework's name for them
// stays.
#pragma once

#include "base/service.h"
