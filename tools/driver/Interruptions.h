#pragma once

class Driver;

/// Answers the consent form, or closes an interstitial or the rating prompt, if one of them is within reach.
bool dismissInterruption(Driver& driver);

/// Sits through the video that has been asked for, and closes it.
void watchVideo(Driver& driver);
