#pragma once

class Driver;

/// Leaves whatever shows for the classic level, as a patient player would, and swipes one of its answers.
/// It neither restarts the game nor mends a service. Throws `Stalled` unless the answer comes to count.
void findWayBack(Driver& driver);
