#pragma once

#include "scene/kit/Basics.h"

namespace kit {

// Clips to be combined with `Clip::add`.
Clip fadeIn(Node& node, float duration = 0.2f);
Clip fadeOut(Node& node, float duration = 0.2f);
/// Grows from nothing, a little too far, and settles.
Clip popIn(Node& node, float duration = 0.32f);
Clip popOut(Node& node, float duration = 0.2f);
/// Fades in while it comes to its place from `offset` away; and the reverse.
Clip slideIn(Node& node, Vec2 offset, float duration = 0.35f);
Clip slideOut(Node& node, Vec2 offset, float duration = 0.25f);
/// Swells once and returns.
Clip pulse(Node& node, float peak = 1.06f, float duration = 1.2f);
/// Floats up and down once.
Clip bob(Node& node, float height = 14, float duration = 2.4f);
/// Rocks from side to side, then rests.
Clip wiggle(Node& node, float duration = 2.4f);
/// Lets the node take presses, or stops it: a screen on its way out must not get a second tap.
Clip allowInput(Node& node, bool takes);

/// Plays the clip over and over while the node is active, on an animator of its own.
void repeat(Node& node, Clip clip);
/// Plays the clip once each time the node becomes active, on an animator of its own.
void playOnShow(Node& node, Clip clip);

/// Slowly turning rays and a glow, to put behind a prize.
Node& halo(Node& parent, const Place& place, Color color = palette::gold);
/// Stars that twinkle within the place for as long as it is active.
Particles& twinkles(Node& parent, const Place& place, Color color = palette::gold);
/// One burst each time the node becomes active.
Particles& sparkBurst(Node& parent, const Place& place, Color color = palette::gold);
Particles& confetti(Node& parent, const Place& place);

}  // namespace kit
