#pragma once

#include <QMap>
#include <QMenu>

#include "CLumaretChangeHandler.h"
#include "VantrelExport.h"

namespace UW {

// The themed pop-up menu. In batch mode the user can tick and untick several
// checkable entries in one opening; the changes take effect together when the
// menu closes, each entry that ends changed triggering once.
class VANTREL_EXPORT CMenu : public QMenu, public CLumaretChangeHandler
{
    Q_OBJECT

public:
    explicit CMenu(QWidget* parent = nullptr);
    CMenu(const QString& title, QWidget* parent = nullptr);

    CMenu* addMenu(const QString& title);
    QAction* addMenu(CMenu* menu);

    void setBatchMode(bool batchMode) { m_bBatchMode = batchMode; }
    bool batchMode() const { return m_bBatchMode; }

protected:
    void resetStyleSheet();

    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void themeChanged() override;

private:
    void init();
    static void flipCheckSilently(QAction* action);

    bool m_bBatchMode;
    // Per checkable entry clicked in this opening: clicked an odd number of times.
    QMap<QAction*, bool> m_batchToggles;
};

} // namespace UW
