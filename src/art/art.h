#pragma once
// The procedural content kit: meshes, character rigs and poses, UI icons and sounds, all
// built as plain data at start-up. Nothing here touches the engine, the GPU or a window.
#include "art/meshes.h"
#include "art/poses.h"
#include "art/rig.h"
#include "art/sprites.h"
#include "art/synth.h"
