#pragma once
// Whether the clipboard holds text, kept up to date by the clipboard's change
// signal. Under X11 asking the clipboard is a request to the program that
// owns it, and the Paste command's state is asked for at every idle update.

bool ClipboardHasText();
