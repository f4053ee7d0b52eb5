// Making a character the current one the way "呼出" does: every editing
// window is there to receive it, the record becomes current, the hand-entry
// marks are set and the abilities window's refresh pushes it into every
// window.
#pragma once

#include "shell/chara_record.h"

// Creates any editing window that has been closed, keeping CharaWork as it
// was: a window's creation rolls or derives values of its own, and the
// refreshes it asks for would run ahead of the load's own.
void EnsureEditingWindowsForLoad();

// The load of rec as "呼出" does it once the list has done its part:
// CharaWork and Chara become rec, all six ProfileLock marks are set and the
// abilities window's TimerAbi is enabled. The windows follow when it fires.
void MakeCurrentAsLoaded(const CharaRecord &rec);
