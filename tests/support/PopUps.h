#pragma once

#include "engine/Engine.h"
#include "foundation/EventDefine.h"
#include "services/Sheets.h"

/// What may come over a screen at any moment, unasked, and the button that sends it away.
struct PopUp {
  const char* what;
  void (*open)(const engine::Tracked& screen);
  const char* button;
  const char* dialog;
};

inline const PopUp unaskedPopUps[] = {
    {"the store's late answer to an earlier purchase",
     [](const engine::Tracked&) { engine::world().messenger.broadcast(EventDefine::PURCHASE_FAIL); },
     "net/ok", "net"},
    // It keeps no name on the stack.
    {"a service's sheet, such as the consent form on a slow network",
     [](const engine::Tracked& screen) {
       engine::service<Sheets>().ask(
           {.title = "Late", .text = "An answer that took its time.", .choices = {"OK"}}, screen,
           [](const Sheets::Answer&) {});
     },
     "sheet/ok", "sheet"},
};
