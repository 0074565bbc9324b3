#pragma once

#include "foundation/UIDialog.h"

/// The picture behind the quote screens, which show and close it.
class UIQuoteBg : public VelmoraGame::UIDialog {};
