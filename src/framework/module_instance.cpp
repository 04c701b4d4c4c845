#include "framework/module_instance.h"

// The linker's symbol for the start of this module's own image. Reading it
// asks the system nothing: no call that takes the loader lock, which an
// unloading thread holds while the UI thread still needs to know its module.
extern "C" IMAGE_DOS_HEADER __ImageBase;

HINSTANCE ModuleInstance() {
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}
