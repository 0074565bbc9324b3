#pragma once

/// Installs two networks that serve test ads through `AdViews`. Each request is written to the journal, as
/// "request" of the service "ads.primary" or "ads.secondary".
void provideLocalAdNetworks();
