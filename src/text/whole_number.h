// Whole numbers as a user types them, in a command line's words or in an item's parameters:
// one reader, so that every number is read the same way everywhere.
#pragma once

// A whole decimal number (an optional '-', then digits only) from low to high. False for
// anything else: nothing, other characters, a value outside the bounds however many digits it
// has. value is set only when true.
bool parseBoundedNumber(const char* word, long long low, long long high, long long& value);
