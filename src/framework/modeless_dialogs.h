#pragma once
// Keyboard for modeless dialogs on a thread whose messages run through a modal
// dialog's loop. That loop gives only its own dialog the dialog keys; Esc,
// Tab and the arrows in a modeless one would do nothing. A message-filter hook
// on the thread hands each message to the modeless dialog it belongs to first.
// All of it runs on the one thread that owns the dialogs.

#include <windows.h>

// Called by CDialog for each modeless window it creates and as it goes. The
// hook is in place while at least one is registered.
void RegisterModelessDialog(HWND dialog);
void UnregisterModelessDialog(HWND dialog);

// Forgets every dialog and takes the hook off, for a thread that ends
// without its windows being destroyed through this module.
void ForgetModelessDialogs();
