/*
 * Paints the statistics window through one owner-drawn button that fills the client area. DrawItem
 * takes a locked snapshot and draws it into a memory DC, choosing the call view when a call is
 * typed and the list view otherwise, with positions taken from stats_layout. The dialog itself
 * only resizes the button, stores its own position and hides on close.
 */
#include "windows/stats_window.h"

#include <string>

#include "engine/settings_keys.h"
#include "framework/gdi.h"
#include "framework/module_instance.h"
#include "resources/dialog_look.h"
#include "resources/resource_ids.h"
#include "windows/stats_layout.h"
#include "windows/stats_view_state.h"
#include "windows/window_positions.h"

namespace {

const COLORREF kCallViewBackground = RGB(255, 255, 198);
const COLORREF kHighlight = RGB(198, 255, 255);
const COLORREF kListViewBackground = RGB(255, 250, 198);

void Fill(HDC dc, const RECT& area, COLORREF colour) {
    CBrush brush;
    brush.CreateSolidBrush(colour);
    FillRect(dc, &area, brush.GetSafeHandle());
}

void Text(HDC dc, int x, int y, const std::string& text) {
    TextOutA(dc, x, y, text.c_str(), static_cast<int>(text.size()));
}

void DrawCallView(HDC dc, const RECT& area, const StatsPicture& picture) {
    Fill(dc, area, kCallViewBackground);
    // Seven equal rows: a 280-pixel area gives 40-pixel rows.
    const int height = CallViewRowHeight(area.bottom);
    if (picture.band >= 0) {
        const HighlightSpan span = CallViewHighlight(picture.band, height);
        // The highlight spans the full width; with a height of 40 and band 2 it covers y 120 to
        // 150.
        Fill(dc, RECT{0, span.top, area.right, span.bottom}, kHighlight);
    }
    // Transparent text keeps the highlight visible behind the row's cells.
    SetBkMode(dc, TRANSPARENT);
    Text(dc, kBandHeading.x, kBandHeading.y, "Band");
    Text(dc, kRttyHeading.x, kRttyHeading.y, "RTTY");
    Text(dc, kCallHeading.x, kCallHeading.y, picture.call);
    Text(dc, kBpskHeading.x, kBpskHeading.y, "BPSK63");
    Text(dc, kExchangeHeading.x, kExchangeHeading.y, "NR");
    // Rows 2 to 6 show band indexes 1 to 5: there is no 160 m row.
    for (int row = 2; row <= 6; ++row) {
        const auto& cells = picture.rows[static_cast<std::size_t>(row - 1)];
        // At most four cells per row reach the screen, one per column, even when a row holds more.
        for (std::size_t cell = 0; cell < 4 && cell < cells.size(); ++cell) {
            Text(dc, kCellColumns[cell], row * height, cells[cell]);
        }
    }
}

void DrawListView(HDC dc, const RECT& area, const StatsPicture& picture) {
    Fill(dc, area, kListViewBackground);
    // The snapshot carries no keys in this case anyway, so only the background is painted.
    if (picture.band < 0 || picture.mode < 0) {
        return;
    }
    SetBkMode(dc, TRANSPARENT);
    for (const ListPlace& place : LayOutList(picture.keys, area.right)) {
        // place.entry indexes picture.keys; empty keys get no place and so leave no gap.
        Text(dc, place.x, place.y, picture.keys[place.entry]);
    }
}

}  // namespace

void CStatsInfoButton::DrawItem(const DRAWITEMSTRUCT* item) {
    // A copy taken under the lock: the host's thread may change the lists
    // while this paints.
    const StatsPicture picture = TakeStatsPicture();
    CMemDC memory(item->hDC);  // one copy to the screen when it goes
    HDC dc = memory.GetSafeHdc();
    if (!picture.call.empty()) {
        DrawCallView(dc, item->rcItem, picture);
    } else {
        DrawListView(dc, item->rcItem, picture);
    }
}

Multiplier::Multiplier() : CDialog(IDD_STATS) {
    SetBackgroundColors(kDialogBackground, kDialogText);
}

INT_PTR Multiplier::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE:
            OnSize();
            return FALSE;
        case WM_SETCURSOR:
            SaveWindowPosition(m_hWnd, setting::kStatsWindowX, setting::kStatsWindowY);
            return FALSE;  // the cursor is then set as usual
        default:
            return CDialog::HandleMessage(message, wParam, lParam);
    }
}

void Multiplier::DoDataExchange(CDataExchange*) {
    // The check keeps later data exchanges from subclassing the control a second time.
    if (m_info.GetSafeHwnd() == nullptr) {
        m_info.SubclassDlgItem(IDC_STATS_INFO, m_hWnd);
    }
}

BOOL Multiplier::OnInitDialog() {
    CDialog::OnInitDialog();
    PlaceToolWindow(m_hWnd, setting::kStatsWindowX, setting::kStatsWindowY);
    SendMessageW(
        m_hWnd, WM_SETICON, ICON_BIG,
        reinterpret_cast<LPARAM>(LoadIconW(ModuleInstance(), MAKEINTRESOURCEW(IDI_STATS_ICON))));
    // The close box is greyed, but Esc still reaches OnCancel, which only hides the window.
    EnableMenuItem(GetSystemMenu(m_hWnd, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_DISABLED);
    return TRUE;
}

void Multiplier::OnCancel() {
    ShowWindow(m_hWnd, SW_HIDE);
}

void Multiplier::RequestRepaint() {
    InvalidateRect(GetDlgItem(m_hWnd, IDC_STATS_INFO), nullptr, FALSE);
}

void Multiplier::ForgetWindows() {
    m_info.ForgetWindow();
    ForgetWindow();
}

void Multiplier::OnSize() {
    HWND info = GetDlgItem(m_hWnd, IDC_STATS_INFO);
    if (info == nullptr) {
        return;
    }
    RECT client;
    GetClientRect(m_hWnd, &client);
    // A 300 by 200 client area puts the button at (1, 1), sized 296 by 196: a 1-pixel margin on
    // the left and top, 3 pixels on the right and bottom.
    MoveWindow(info, client.left + 1, client.top + 1, client.right - 4, client.bottom - 4, TRUE);
    InvalidateRect(info, nullptr, FALSE);
}
