#pragma once

/// Installs the services core, the ad layer's remote configuration, the consent service and both ad networks.
void provideAdServices();
