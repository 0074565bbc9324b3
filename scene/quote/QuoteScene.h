#pragma once

#include "scene/Stage.h"
#include "scene/kit/Basics.h"

class QuoteScreen;
class UIControl;

/// Quote mode: the screens "quote", "quoteTutorial" and "quoteChapters", and its button in the nodes named
/// "quoteEntry" of the home and game screens. It leaves a "raceEntry" to be filled.
void buildQuote(const Stage& stage, UIControl& control);

void buildQuotePieces(Node& canvas, UIControl& control);
void buildQuoteTutorial(Node& canvas, UIControl& control);
void buildQuoteChapters(Node& canvas, UIControl& control);

/// Screens keep this far from a tall phone's top edge, but their pictures and lists must reach it.
inline constexpr float quoteOverhang = 100;

/// The picture behind all of quote mode. It takes no presses.
Image& quoteBackdrop(Node& parent);

/// The groups of a quote screen. What is put into one comes and goes with it.
struct QuoteNodes {
  Node& header;
  Node& controls;
  Node& underLetters;  ///< On the plate's disc, with the plate's origin.
  Node& overLetters;   ///< Likewise.
};

/// Builds all that a `QuoteScreen` points to, and its clips, on a screen made by `kit::screen`.
QuoteNodes buildQuoteScreen(QuoteScreen& screen);
