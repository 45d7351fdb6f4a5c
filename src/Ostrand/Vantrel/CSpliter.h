#pragma once

#include <QList>
#include <QSplitter>
#include <QString>

#include "CEventWidgetT.h"
#include "CLumaretChangeHandler.h"
#include "VantrelExport.h"

// Built once, in the library (CEventWidgetT.cpp).
extern template class VANTREL_EXPORT UW::CEventWidgetT<QSplitter>;

namespace UW {

// A themed QSplitter for any number of panes: one-pixel handles in a theme
// colour, panes that cannot be collapsed, and the splitter state string with
// which the host stores and restores the pane sizes.
//
// The state string: the pane sizes in pane order as decimal integers joined
// by "|", nothing else ("200|0|350"; "" for a splitter without panes).
class VANTREL_EXPORT CSpliter : public CEventWidgetT<QSplitter>, public CLumaretChangeHandler
{
    Q_OBJECT

public:
    // handleColorKey is not copied: it must outlive the splitter (a literal).
    CSpliter(const char* handleColorKey, Qt::Orientation orientation, QWidget* parent = nullptr);
    ~CSpliter() override;

    // False (and out untouched) while the splitter is not visible; else the
    // state string of the current sizes.
    bool saveState(QString& out);
    // Applies a state string. The text comes back from the host's storage, so
    // it is checked first: unless it has exactly one part per pane and every
    // part is a decimal integer >= 0 (digits 0-9 only, within int), the sizes
    // stay as they are. Every string saveState writes restores identically
    // (on a splitter of the same size).
    void restoreState(const QString& state);

    // The check behind restoreState: true when state holds exactly paneCount
    // parts, each a decimal integer >= 0; then sizes (when given) receives them.
    static bool parseState(const QString& state, int paneCount, QList<int>* sizes);
    // The state string of a list of sizes.
    static QString stateString(const QList<int>& sizes);

protected:
    QSplitterHandle* createHandle() override;
    void themeChanged() override;

    Qt::Orientation m_eOrientation;
    const char* m_szHandleColor;
};

} // namespace UW
