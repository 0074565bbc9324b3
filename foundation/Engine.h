#pragma once

// The engine's everyday names, for the game's classes, which live in the global namespace.

#include "engine/Engine.h"

namespace tween = engine::tween;

using engine::Animator;
using engine::Button;
using engine::Callback;
using engine::Canvas;
using engine::Clip;
using engine::Color;
using engine::Component;
using engine::Curve;
using engine::Ease;
using engine::endOfFrame;
using engine::Graphic;
using engine::Handle;
using engine::holds;
using engine::Image;
using engine::Keep;
using engine::LayoutGroup;
using engine::ListView;
using engine::nextFrame;
using engine::Node;
using engine::notify;
using engine::Particles;
using engine::Routine;
using engine::RoutineHandle;
using engine::ScrollView;
using engine::seconds;
using engine::Sequence;
using engine::service;
using engine::Slider;
using engine::Sprite;
using engine::Template;
using engine::Text;
using engine::TextInput;
using engine::Toggle;
using engine::Tween;
using engine::Vec2;
using engine::Vec3;
using engine::world;
