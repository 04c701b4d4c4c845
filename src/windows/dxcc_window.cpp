/*
 * Hosts six continent pages, built from the generated tables, inside a tab control, and keeps the
 * visible page in step with the selected tab. OnInitDialog creates the pages as children, sizes
 * them to fit inside the tabs and fills in the tab labels; SelectPage then hides every page but
 * one. ShowWorkedPrefixes turns a key list into flags for each page and pushes them into the check
 * boxes through each page's data exchange. ForgetWindows drops the icons and every window handle,
 * so the destructor destroys nothing the window still shows.
 */
#include "windows/dxcc_window.h"

#include <commctrl.h>

#include "engine/settings_keys.h"
#include "framework/module_instance.h"
#include "resources/dialog_look.h"
#include "resources/resource_ids.h"
#include "windows/dxcc_entities.h"
#include "windows/window_positions.h"

// m_flags is sized to the page's box count here, so the DoDataExchange loop covers exactly that
// page's boxes.
DxccPage::DxccPage(std::size_t page)
    : CDialog(kDxccPages[page].templateId), m_page(page), m_flags(kDxccPages[page].boxCount, 0) {
    SetBackgroundColors(kDialogBackground, kDialogText);
}

void DxccPage::DoDataExchange(CDataExchange* exchange) {
    for (std::size_t box = 0; box < m_flags.size(); ++box) {
        // Box i is control kDxccFirstBoxId + i; the exchange's direction decides the transfer, so
        // UpdateData(false) writes the flags into the boxes.
        DDX_Check(exchange, kDxccFirstBoxId + static_cast<int>(box), m_flags[box]);
    }
}

Multiplier_Mult::Multiplier_Mult() : CDialog(IDD_DXCC) {
    SetBackgroundColors(kDialogBackground, kDialogText);
    m_icon = static_cast<HICON>(LoadImageW(ModuleInstance(), MAKEINTRESOURCEW(IDI_STATS_ICON),
                                           IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
    m_smallIcon = static_cast<HICON>(LoadImageW(ModuleInstance(), MAKEINTRESOURCEW(IDI_STATS_ICON),
                                                IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                GetSystemMetrics(SM_CYSMICON), 0));
    // The tab control's window class.
    INITCOMMONCONTROLSEX classes = {sizeof(classes), ICC_TAB_CLASSES};
    InitCommonControlsEx(&classes);
}

Multiplier_Mult::~Multiplier_Mult() {
    // Only non-null icons are destroyed; ForgetWindows nulls both, so icons the window still shows
    // outlive this destructor.
    for (HICON icon : {m_icon, m_smallIcon}) {
        if (icon != nullptr) {
            DestroyIcon(icon);
        }
    }
}

std::array<DxccPage*, 6> Multiplier_Mult::Pages() {
    // The order matches page indexes 0 to 5 and the tab order, which SelectPage and
    // ShowWorkedPrefixes both rely on.
    return {&m_europe, &m_africa, &m_asia, &m_northAmerica, &m_southAmerica, &m_oceania};
}

INT_PTR Multiplier_Mult::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SHOWWINDOW:
            if (wParam != FALSE) {
                SelectPage(0);  // the window always comes up on the Europe tab
            }
            return FALSE;
        case WM_NOTIFY:
            OnNotify(reinterpret_cast<const NMHDR*>(lParam));
            return FALSE;
        case WM_SETCURSOR:
            // Every cursor message over the window saves its position, but SaveWindowPosition
            // writes only the edges that changed.
            SaveWindowPosition(m_hWnd, setting::kDxccWindowX, setting::kDxccWindowY);
            return FALSE;  // the cursor is then set as usual
        default:
            return CDialog::HandleMessage(message, wParam, lParam);
    }
}

void Multiplier_Mult::DoDataExchange(CDataExchange*) {
    m_tabs = GetDlgItem(m_hWnd, IDC_DXCC_TABS);
}

BOOL Multiplier_Mult::OnInitDialog() {
    CDialog::OnInitDialog();
    SendMessageW(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_icon));
    SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_smallIcon));
    PlaceToolWindow(m_hWnd, setting::kDxccWindowX, setting::kDxccWindowY);
    RECT tabs = {0, 0, 0, 0};
    GetWindowRect(m_tabs, &tabs);
    // The rectangle holds a width and height in its right and bottom fields: a 400 by 300 tab
    // control gives pages at (13, 44) sized 393 by 262.
    m_pageRect = {13, 44, tabs.right - tabs.left - 7, tabs.bottom - tabs.top - 38};
    for (DxccPage* page : Pages()) {
        page->Create(m_hWnd);
    }
    // The pages must exist first, because SelectPage moves and shows their windows.
    SelectPage(0);
    for (std::size_t page = 0; page < kDxccPageCount; ++page) {
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<char*>(kDxccPages[page].tabText);
        // Tab i is inserted at index i, so a tab's index equals its page index; OnNotify passes
        // the focused tab's index straight to SelectPage.
        SendMessageA(m_tabs, TCM_INSERTITEMA, page, reinterpret_cast<LPARAM>(&item));
    }
    EnableMenuItem(GetSystemMenu(m_hWnd, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_DISABLED);
    return TRUE;
}

void Multiplier_Mult::SelectPage(int page) {
    if (page < 0 || page >= static_cast<int>(kDxccPageCount)) {
        return;
    }
    const auto pages = Pages();
    for (int k = 0; k < static_cast<int>(pages.size()); ++k) {
        HWND window = pages[static_cast<std::size_t>(k)]->GetSafeHwnd();
        if (k != page) {
            ShowWindow(window, SW_HIDE);
            continue;
        }
        // The chosen page is raised and shown in one call, with the stored width and height as its
        // size.
        SetWindowPos(window, HWND_TOP, m_pageRect.left, m_pageRect.top, m_pageRect.right,
                     m_pageRect.bottom, SWP_SHOWWINDOW);
        SendMessageW(m_tabs, TCM_SETCURSEL, static_cast<WPARAM>(k), 0);
    }
}

void Multiplier_Mult::OnNotify(const NMHDR* notice) {
    if (notice != nullptr && notice->idFrom == IDC_DXCC_TABS && notice->code == TCN_SELCHANGE) {
        SelectPage(static_cast<int>(SendMessageW(m_tabs, TCM_GETCURFOCUS, 0, 0)));
    }
}

void Multiplier_Mult::ShowWorkedPrefixes(const std::vector<std::string>& worked) {
    DxccFlags flags;
    MarkWorkedPrefixes(worked, flags);
    const auto pages = Pages();
    for (std::size_t page = 0; page < pages.size(); ++page) {
        // Each page's flags are replaced whole, already sized to its box count by
        // MarkWorkedPrefixes.
        pages[page]->Flags() = flags[page];
    }
    for (DxccPage* page : pages) {
        page->UpdateData(false);
    }
}

void Multiplier_Mult::ForgetWindows() {
    // The window still shows the icons until the thread's end destroys it.
    m_icon = nullptr;
    m_smallIcon = nullptr;
    for (DxccPage* page : Pages()) {
        page->ForgetWindow();
    }
    ForgetWindow();
}

void Multiplier_Mult::OnCancel() {
    ShowWindow(m_hWnd, SW_HIDE);
}
