#pragma once

#include "sdk/ads/AdBase.h"

/// Tells product and design analytics of a provider's event.
void reportAdEvent(const VelmoraSDK::AdBase& provider, VelmoraSDK::AdEvent event);
/// Tells attribution and app analytics that a network's ad is about to open.
void reportAdView(const VelmoraSDK::AdBase& provider);
