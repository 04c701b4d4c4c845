// The module's application object and entry point.

#include <windows.h>

#include "framework/thread_records.h"
#include "framework/win_app.h"
#include "ui/ui_thread.h"

namespace {

// Unloading waits at most this long for the UI thread's signal. The thread
// gives it a few milliseconds after it sees the request, once the callback it
// is in returns; the limit only matters if that callback were stuck.
const DWORD kUnloadLimitMs = 5000;

class CTestApp : public CWinApp {
public:
    int ExitInstance() override {
        // Called under the loader lock. The UI thread's signal comes before
        // anything that may need that lock or wait for somebody else
        // (destroying its windows, releasing the host's interface, leaving
        // COM, the thread's own exit): all of that then runs in the system's
        // code only, with no window of the thread calling this module again,
        // so the module may go while it runs. A new window's own first loads
        // are over before ResetStats0 returns, and a call the UI thread makes
        // to the host meanwhile is answered while we wait.
        m_uiThreadLetGo = StopUiThreadWithin(kUnloadLimitMs, UiThreadWait::untilSignalled);
        return CWinApp::ExitInstance();
    }

    // Whether the last exit found no UI thread still running this module's code.
    bool UiThreadLetGo() const { return m_uiThreadLetGo; }

private:
    bool m_uiThreadLetGo = true;
};

CTestApp theApp;

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
    switch (reason) {
        case DLL_PROCESS_ATTACH:
            DisableThreadLibraryCalls(instance);
            return theApp.InitInstance();
        case DLL_PROCESS_DETACH:
            // When the whole process ends (reserved not null) the system has
            // already ended the UI thread: there is nothing to close or wait for.
            if (reserved == nullptr) {
                theApp.ExitInstance();
                if (theApp.UiThreadLetGo()) {
                    ReleaseRuntimeRecordsOnUnload();
                }
            }
            return TRUE;
        default:
            return TRUE;
    }
}
