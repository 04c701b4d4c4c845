#pragma once
// The C and threading runtime linked into this module keeps a record for each
// thread that used it (a duplicated thread handle, an event, some memory),
// which it frees when that thread ends. The thread that unloads the module
// goes on living after the module has gone, so its record would never be
// freed: one lost record per load.

// Frees the calling thread's runtime records now, as the end of the thread
// would, and the C++ runtime's reserve for exceptions thrown when memory runs
// out, which it only frees on request (about 19 KB). Only as the last act of
// an unload, when no other thread runs this module's code.
void ReleaseRuntimeRecordsOnUnload();
