#pragma once
// The short-lived effect objects and the scene's shadows and blood decals.
#include "core/effects/blood_decals.h"
#include "core/effects/boom.h"
#include "core/effects/dust_line.h"
#include "core/effects/pow.h"
#include "core/effects/shadows.h"
#include "core/effects/wolf_parts.h"
