#pragma once

#include <QString>

namespace UW {

class CLineEdit;

// The cell being edited, carried by events 51 and 52. A receiver of 51 may
// replace the text or clear m_bValid to refuse the edit. Lives only during
// the delivery.
struct CBaseTableItemEditParam
{
    int m_nRowIndex = -1;    // display index of the edited row
    int m_nColumnIndex = -1; // display index of the edited column
    int m_nRowID = -1;
    int m_nColumnID = -1;
    bool m_bValid = false;   // accept flag
    QString m_qsText;        // the editor's text
    CLineEdit* m_pEditor = nullptr;
};

} // namespace UW
