#pragma once
// The statistics window: one owner-drawn button over its whole client area
// paints either the table of earlier QSOs with the call being typed or the
// multipliers worked on the host's band and mode. It only paints; the window
// update fills what it shows and asks for the repaint.

#include "framework/button.h"
#include "framework/dialog.h"

class CStatsInfoButton : public CButton {
protected:
    void DrawItem(const DRAWITEMSTRUCT* item) override;
};

class Multiplier : public CDialog {
public:
    Multiplier();
    // The whole picture again, without erasing first: the paint covers it all.
    void RequestRepaint();
    // The thread's end destroys the window: this object forgets it.
    void ForgetWindows();

protected:
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}  // Enter does nothing
    // Esc or a close request hides the window; the window update then drops it.
    void OnCancel() override;

private:
    void OnSize();

    CStatsInfoButton m_info;
};
