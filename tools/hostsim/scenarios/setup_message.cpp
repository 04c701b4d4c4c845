/*
 * Checks the message box that SetupSet0 shows when there is nothing to set up. RunSetupMessage
 * starts an operator thread before the modal call, because that call returns only once OK is
 * pressed. The operator waits up to 10 s for the box, checks its text, caption, owner and buttons,
 * saves a screenshot and presses OK. The main thread then times how long SetupSet0 took.
 */
#include <windows.h>

#include <cstdio>
#include <string>

#include "checks.h"
#include "plugin_loader.h"
#include "scenarios/scenarios.h"
#include "ui_driver.h"

namespace {

const char kSetupText[] = "No additional setup for this plugin";

// The operator: waits for the box, reads it, photographs it and presses OK.
DWORD WINAPI Operator(void*) {
    HWND box = WaitForDialogContaining(kSetupText, 10000);
    Check(box != nullptr, "SetupSet0 shows a message box");
    if (box == nullptr) {
        std::printf("FAIL no message box appeared; giving up\n");
        // The main thread is still inside the modal call, so the run can only end here: the
        // verdict is flushed before the exit.
        FinishChecks();
        ExitProcess(1);
    }
    CheckEqual(DialogItemText(box, 0xFFFF), kSetupText, "the box says there is nothing to set up");
    std::printf("caption: \"%s\"\n", WindowText(box).c_str());
    Check(!WindowText(box).empty(), "the box has the system's default caption");
    Check(GetWindow(box, GW_OWNER) == nullptr, "the box is owned by no window");
    Check(GetDlgItem(box, IDOK) != nullptr && GetDlgItem(box, IDCANCEL) == nullptr,
          "the box has an OK button only");
    // Forces a full repaint, then waits 300 ms, so the bitmap holds painted contents rather than a
    // blank frame.
    RedrawWindow(box, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    Sleep(300);
    Check(SaveWindowBitmap(box, ArtifactPath("setup-message.bmp")), "screenshot of the box saved");
    ClickDialogButton(box, IDOK);
    return 0;
}

}  // namespace

// SetupSet0 shows its owner-less box; an operator reads it and presses OK.
void RunSetupMessage(LoadedPlugin& plugin) {
    HANDLE operatorThread = CreateThread(nullptr, 0, Operator, nullptr, 0, nullptr);
    DWORD start = GetTickCount();
    plugin.Api().setupSet();  // modal: returns once the operator pressed OK
    DWORD elapsed = GetTickCount() - start;
    // Bounded wait, so a stuck operator cannot hang the scenario once SetupSet0 has returned.
    WaitForSingleObject(operatorThread, 10000);
    CloseHandle(operatorThread);
    Check(elapsed < 10000, "SetupSet0 returns after OK (" + std::to_string(elapsed) + " ms)");
}
