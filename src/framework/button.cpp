/*
 * Subclasses an existing dialog control. SubclassDlgItem stores this object in a window property
 * and swaps the control's procedure for SubclassProc. SubclassProc finds the object through that
 * property and passes each message to the virtual WindowProc, which by default calls the original
 * procedure. Unsubclass undoes both steps, on WM_NCDESTROY or in the destructor, whichever comes
 * first. ReflectDrawItem lets a parent send owner-draw requests to the control's DrawItem.
 */
#include "framework/button.h"

#include "framework/callback_depth.h"

namespace {
// The window property naming the object that owns a subclassed control.
const wchar_t kOwnerProperty[] = L"StatsButtonObject";
}  // namespace

CButton::~CButton() {
    Unsubclass();
}

bool CButton::SubclassDlgItem(int controlId, HWND parent) {
    HWND control = GetDlgItem(parent, controlId);
    // This refuses a missing control or an object that is already attached to one.
    if (control == nullptr || m_hWnd != nullptr) {
        return false;
    }
    m_hWnd = control;
    // The property is set before the procedure swap, so the first message SubclassProc sees
    // already finds its owner.
    SetPropW(control, kOwnerProperty, this);
    PreSubclassWindow();
    m_originalProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SubclassProc)));
    return true;
}

void CButton::ModifyStyle(DWORD remove, DWORD add) {
    LONG_PTR style = GetWindowLongPtrW(m_hWnd, GWL_STYLE);
    SetWindowLongPtrW(m_hWnd, GWL_STYLE, (style & ~static_cast<LONG_PTR>(remove)) | add);
}

BOOL CButton::ReflectDrawItem(const DRAWITEMSTRUCT* item) {
    // A control not subclassed here has no property, so FALSE tells the parent to draw it itself.
    CButton* button = item != nullptr ? FromHandle(item->hwndItem) : nullptr;
    if (button == nullptr) {
        return FALSE;
    }
    button->DrawItem(item);
    return TRUE;
}

LRESULT CButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return Default(message, wParam, lParam);
}

LRESULT CButton::Default(UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcW(m_originalProc, m_hWnd, message, wParam, lParam);
}

CButton* CButton::FromHandle(HWND window) {
    return static_cast<CButton*>(GetPropW(window, kOwnerProperty));
}

void CButton::Unsubclass() {
    if (m_hWnd == nullptr) {
        return;
    }
    if (m_originalProc != nullptr) {
        // The procedure is restored only if one was captured.
        SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_originalProc));
    }
    RemovePropW(m_hWnd, kOwnerProperty);
    m_hWnd = nullptr;
    m_originalProc = nullptr;
}

LRESULT CALLBACK CButton::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    EnterCallback();
    LRESULT result = Dispatch(window, message, wParam, lParam);
    LeaveCallback();  // the UI thread may end here instead of returning
    return result;
}

LRESULT CButton::Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    CButton* self = FromHandle(window);
    if (self == nullptr) {
        // Messages after the owner is detached, with no object to send them to, go to the default
        // procedure.
        return DefWindowProcW(window, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        // The control is going: hand it back before its own procedure ends it.
        WNDPROC original = self->m_originalProc;
        self->Unsubclass();
        return CallWindowProcW(original, window, message, wParam, lParam);
    }
    try {
        return self->WindowProc(message, wParam, lParam);
    } catch (...) {
        return 0;  // nothing thrown may unwind into the system's code
    }
}
