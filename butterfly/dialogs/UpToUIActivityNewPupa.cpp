/*
 * Relays clip events; `creNewButterfly` here releases the newborn and leaves the record alone.
 */
#include "butterfly/dialogs/UpToUIActivityNewPupa.h"

#include "butterfly/dialogs/UIActivityNewPupa.h"

void UpToUIActivityNewPupa::creNewButterfly() { uIActivityNewPupa->startButterTofly(); }

void UpToUIActivityNewPupa::isTimeToClose() { uIActivityNewPupa->Close(); }
