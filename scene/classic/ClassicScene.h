#pragma once

#include "scene/Stage.h"

class UIControl;
class UIGame;
struct PuzzleNodes;

/// The game screen, named "game", and the templates of its pooled pieces.
///
/// Other features fill these empty nodes of it and set the screen's fields: "timedGift", "raceEntry",
/// "pupaCounter" (the pupa beside the count), and on the victory panel "quoteEntry", "eventButton" and
/// "victoryPupa".
void buildClassic(const Stage& stage, UIControl& control);

void buildTutorial(const Stage& stage, UIControl& control);
/// The praise and the tip banner, which lie over the game screen.
void buildBanners(const Stage& stage, UIControl& control);
/// The extra words, the dictionary, and the database behind both.
void buildWordPanels(const Stage& stage, UIControl& control);
void buildDeveloperTools(const Stage& stage, UIControl& control);
void buildPieces(UIControl& control);
void buildBoosters(UIGame& game, const PuzzleNodes& nodes);
void buildRewards(UIGame& game, const PuzzleNodes& nodes);
