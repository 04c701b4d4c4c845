#pragma once
// The DXCC window: six continent pages under a row of tabs, each a grid of
// boxes ticked for the entities worked on the host's band and mode. The
// window keeps no contest data; the window update hands it the worked keys.

#include <windows.h>

#include <array>
#include <string>
#include <vector>

#include "framework/dialog.h"

// One continent page: its boxes and one worked flag per box.
class DxccPage : public CDialog {
public:
    explicit DxccPage(std::size_t page);
    std::vector<int>& Flags() { return m_flags; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    // A page has no Enter or Esc of its own: the window's dialog keys handle them.
    void OnOK() override {}
    void OnCancel() override {}

private:
    std::size_t m_page;
    std::vector<int> m_flags;
};

// The pages by continent, as the window shows them from left to right.
class WAE_ALL : public DxccPage {
public:
    WAE_ALL() : DxccPage(0) {}
};
class AF_DXCC : public DxccPage {
public:
    AF_DXCC() : DxccPage(1) {}
};
class AS_DXCC : public DxccPage {
public:
    AS_DXCC() : DxccPage(2) {}
};
class NA_DXCC : public DxccPage {
public:
    NA_DXCC() : DxccPage(3) {}
};
class SA_DXCC : public DxccPage {
public:
    SA_DXCC() : DxccPage(4) {}
};
class OC_DXCC : public DxccPage {
public:
    OC_DXCC() : DxccPage(5) {}
};

class Multiplier_Mult : public CDialog {
public:
    Multiplier_Mult();
    ~Multiplier_Mult() override;

    // Ticks exactly the boxes the keys mark, on every page; clears the rest.
    void ShowWorkedPrefixes(const std::vector<std::string>& worked);
    // Shows page 0 to 5 and selects its tab; any other index is ignored.
    void SelectPage(int page);
    // The thread's end destroys the window and its pages: this object forgets them.
    void ForgetWindows();

protected:
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}  // Enter does nothing
    // Esc or a close request hides the window; the window update then drops it.
    void OnCancel() override;

private:
    std::array<DxccPage*, 6> Pages();
    void OnNotify(const NMHDR* notice);

    WAE_ALL m_europe;
    AF_DXCC m_africa;
    AS_DXCC m_asia;
    NA_DXCC m_northAmerica;
    SA_DXCC m_southAmerica;
    OC_DXCC m_oceania;
    HICON m_icon = nullptr;
    HICON m_smallIcon = nullptr;
    HWND m_tabs = nullptr;
    RECT m_pageRect = {0, 0, 0, 0};  // left, top, width, height
};
