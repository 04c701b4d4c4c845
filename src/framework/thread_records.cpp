#include "framework/thread_records.h"

#include <windows.h>

#include "framework/module_instance.h"

// The runtime frees a thread's records in the thread-end notification of
// this module's TLS callbacks, which the system calls for every thread that
// ends while the module is loaded. Here they are called for this thread by
// hand, through the module's own TLS directory.
namespace __gnu_cxx {
// The C++ runtime's own release of what it keeps for the whole run.
void __freeres() noexcept;
}  // namespace __gnu_cxx

void ReleaseRuntimeRecordsOnUnload() {
    auto* base = reinterpret_cast<unsigned char*>(ModuleInstance());
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& entry = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_TLS];
    if (entry.VirtualAddress == 0) {
        return;
    }
    const auto* tls = reinterpret_cast<const IMAGE_TLS_DIRECTORY*>(base + entry.VirtualAddress);
    auto* callback = reinterpret_cast<PIMAGE_TLS_CALLBACK*>(tls->AddressOfCallBacks);
    for (; callback != nullptr && *callback != nullptr; ++callback) {
        (*callback)(base, DLL_THREAD_DETACH, nullptr);
    }
    __gnu_cxx::__freeres();
}
