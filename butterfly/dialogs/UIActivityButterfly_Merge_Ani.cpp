/*
 * Forwards the clip's events: the sound is played here, while the swap in the tree and the closing
 * are left to the dialog.
 */
#include "butterfly/dialogs/UIActivityButterfly_Merge_Ani.h"

#include "butterfly/dialogs/UIActivityButterfly_Merge.h"
#include "foundation/GameMusic.h"

void UIActivityButterfly_Merge_Ani::StartMergeSoundEvent() { playSound(GameMusic::butter_merge); }

void UIActivityButterfly_Merge_Ani::isTimeToIn() { uIActivityButterfly_Merge->butterflyIn(); }

void UIActivityButterfly_Merge_Ani::isTimeToOut() { uIActivityButterfly_Merge->Close(); }
