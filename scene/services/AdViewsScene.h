#pragma once

struct Stage;

/// Provides `AdViews`: the banner, "banner", and the full-screen test ads, "testAd" and "testVideo".
void buildAdViews(const Stage& stage);
