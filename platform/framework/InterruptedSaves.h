#pragma once
// What saves that a kill interrupted left behind, dealt with at the start.

// Removes the temporary files of saves that never ended, and offers the
// user, for each file that a kill left half rewritten in place, the
// contents it had before that save. A program without the prompt's text
// leaves the kept contents for a start that can offer them.
void AfxRecoverInterruptedSaves();
