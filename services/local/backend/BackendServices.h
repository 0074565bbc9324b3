#pragma once

/// Installs the local sign-in, leaderboard database, cloud storage and social network in the world, all on
/// "backend.db" in the services folder.
void provideBackendServices();
