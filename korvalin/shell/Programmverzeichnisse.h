#pragma once
// The folders the program needs before its first window, made at start.

// Makes them; false, with the message shown, when the program cannot run.
// The autosave folder is not needed: without it the copies go to the
// temporary folder, and the user reads which folder failed and why.
bool ProgrammverzeichnisseAnlegen();
