#pragma once

#include "Standard.h"
#include "engine/core/Fields.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Scenes.h"
