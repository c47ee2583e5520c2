#pragma once
// A locale whose dates and numbers differ from the "C" locale's (German:
// "Dienstag", a decimal comma), for tests that text stays the same whatever
// the user's locale.

// Makes the German locale the process locale, compiling it into a temporary
// directory first when the system has none; false when that cannot be done.
bool SetForeignLocale();

// Returns the process to the "C" locale.
void RestoreCLocale();
