#pragma once

#include "engine/render/Sprite.h"

/// Normal butterflies are money, gold ones are points.
enum class ButterflyKind { Normal = 1, Gold = 2 };

/// Makes a sprite show a butterfly that beats its wings without end.
void flutter(engine::Sprite& sprite, ButterflyKind kind);
