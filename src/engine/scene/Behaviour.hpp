#pragma once

// What nearly every behaviour needs: its object, templates, time, routines and random numbers.

#include "engine/base/Color.hpp"
#include "engine/base/Event.hpp"
#include "engine/base/Math.hpp"
#include "engine/base/Random.hpp"
#include "engine/base/Services.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Template.hpp"
#include "engine/timing/Routine.hpp"
#include "engine/timing/Time.hpp"
