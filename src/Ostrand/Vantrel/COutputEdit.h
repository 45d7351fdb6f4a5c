#pragma once

#include <QPlainTextEdit>
#include <QString>

#include "CLumaretChangeHandler.h"
#include "VantrelExport.h"

class QMenu;

namespace UW {

// A read-only themed log view with a select-all, copy and clear menu and a
// bounded zoom.
class VANTREL_EXPORT COutputEdit : public QPlainTextEdit, public CLumaretChangeHandler
{
    Q_OBJECT

public:
    COutputEdit(int id, QWidget* parent);
    ~COutputEdit() override;

    void setStyleColor(const QString& bgKey, const QString& textKey, const QString& borderKey);
    void zoomIn(int range);
    void zoomOut(int range);
    // Zoom steps applied so far, within -9 to 19.
    int zoomCount() const { return m_nZoomCount; }
    QMenu* contextMenu() const { return m_pMenu; }

protected:
    void updateThemeStyle();
    void zoomInF(int range);

    void contextMenuEvent(QContextMenuEvent* event) override;
    void themeChanged() override;
    void scaleChanged() override;

private slots:
    void slotSelectAll(bool);
    void slotCopy(bool);
    void slotClean(bool);

private:
    QMenu* m_pMenu;
    QString m_qsBgColorKey;
    QString m_qsTextColorKey;
    QString m_qsBorderColorKey;
    int m_nZoomCount;
};

} // namespace UW
