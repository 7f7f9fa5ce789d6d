#pragma once
// The short-lived effect objects and the scene's shadows and blood decals.
#include "core/blood_decals.h"
#include "core/boom.h"
#include "core/dust_line.h"
#include "core/pow.h"
#include "core/shadows.h"
#include "core/wolf_parts.h"
