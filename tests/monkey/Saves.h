#pragma once

#include "tests/monkey/Dice.h"

/// A game far along: most cats, items and money are there, and many counts are a few taps short of an event.
void writeRichSave(Dice& dice);

/// Every key that a screen reads holds 0, 1, -1, an extreme or a text: all the same one, or each its own.
void writeHostileSave(Dice& dice);
