// The Cabrillo header dialog, modal on the host's thread when an export is
// requested.

#include "ui/cabrillo_dialog.h"

#include "platform/platform.h"
#include "reports/cabrillo_header_fields.h"
#include "resources/dialog_look.h"
#include "resources/resource_ids.h"

Cabrillo::Cabrillo() : CDialog(IDD_CABRILLO) {
    SetBackgroundColors(kDialogBackground, kDialogText);
}

void Cabrillo::DoDataExchange(CDataExchange* exchange) {
    for (const CabrilloHeaderField& field : kCabrilloHeaderFields) {
        if (field.comboBox)
            DDX_CBString(exchange, field.controlId, m_values.*field.text);
        else
            DDX_Text(exchange, field.controlId, m_values.*field.text);
    }
}

namespace platform {

bool ShowCabrilloDialog(CabrilloHeaderValues& values) {
    Cabrillo dialog;
    dialog.m_values = values;
    // No window of ours to own it: like any dialog opened without a parent it
    // belongs to the calling thread's active window, a window of the host.
    if (dialog.DoModal(GetActiveWindow()) != IDOK) {
        return false;
    }
    values = dialog.m_values;
    return true;
}

}  // namespace platform
