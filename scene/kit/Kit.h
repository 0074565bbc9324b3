#pragma once

// The whole of the shared look, for scene sources.

#include "scene/kit/Basics.h"
#include "scene/kit/Controls.h"
#include "scene/kit/Dialogs.h"
#include "scene/kit/Motion.h"
#include "scene/kit/Panels.h"
