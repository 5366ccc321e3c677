// A lobby file that includes downward only.
#pragma once

#include "core/app/Upward.h"
