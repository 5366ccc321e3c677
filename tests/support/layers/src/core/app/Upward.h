// A core file that reaches up into the lobby: the layer check must refuse it.
#pragma once

#include "lobby/lobby/MainGameController.h"
