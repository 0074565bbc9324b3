/*
 * Sets up the reward coins' flights on their own layer, with one parent for single coins and a
 * hidden one for the burst. It takes the shop's coin from `control.uITop`, so the top bar has to
 * be built first.
 */
#include "scene/kit/Kit.h"
#include "scene/shell/ShellScene.h"
#include "shell/UICoinEff.h"
#include "shell/UIControl.h"
#include "shell/UITop.h"

using namespace kit;

void buildFlights(const Stage& stage, UIControl& control) {
  auto& flights = sheet(stage.layer(Layer::Flights), "flights").add<UICoinEff>();
  flights.shopCoin = &control.uITop->ImageShop->node();
  flights.animationCurve = {{0, 0, 0.2f}, {1, 1, 1.9f}};
  flights.ExtraContent = &group(flights.node(), {.name = "singles"});
  flights.RewardContent = &hidden(group(flights.node(), {.name = "burst"}));
  flights.particale = {&hidden(sparkBurst(*flights.RewardContent, {.size = {200, 200}}).node())};

  for (std::size_t i = 0; i < UICoinEff::burstCoins; ++i) {
    flights.rewardCoiin[i] = &icon(*flights.RewardContent, "coin", {.size = {104, 104}});
    // The coins stand 45 degrees apart and alternate between two radii: coin 0 lies at 20 degrees
    // and 190 out, coin 1 at 65 degrees and 130 out.
    flights.painOff[i] = {engine::polar(20 + 45 * static_cast<float>(i), i % 2 == 0 ? 190 : 130), 0};
  }
  control.uICoinEff = &flights;
}
