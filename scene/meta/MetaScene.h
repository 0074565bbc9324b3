#pragma once

#include "foundation/Engine.h"

class UIControl;
struct PiggySprites;
struct Stage;

/// The home screen and all that it leads to: shop, settings, gifts, mail, titles and the level map.
void buildMeta(const Stage& stage, UIControl& control);

// Its pieces.
void buildHome(const Stage& stage, UIControl& control);
void buildShop(const Stage& stage, UIControl& control);
void buildPayResult(const Stage& stage, UIControl& control);
void buildPiggyBank(const Stage& stage, UIControl& control);
void buildSettings(const Stage& stage, UIControl& control);
void buildMessages(const Stage& stage, UIControl& control);
void buildGifts(const Stage& stage, UIControl& control);
void buildTitleList(const Stage& stage, UIControl& control);
void buildLevelMap(const Stage& stage, UIControl& control);
void buildMail(const Stage& stage, UIControl& control);
void buildNameEditor(const Stage& stage, UIControl& control);
/// After the classic screen, on which it puts the timed gift.
void buildVideoGifts(const Stage& stage, UIControl& control);

/// A large picture of "art/goods/".
Sprite goodsSprite(std::string_view name);
PiggySprites piggySprites();
/// A row of coins, hints, hammers, rockets and bees, each `cell` large. Returns their amounts.
std::vector<Text*> bundleCells(Node& parent, Vec2 cell);
/// A picture that floats in front of turning rays.
Image& prize(Node& parent, const Sprite& sprite, Vec2 at, float size);
