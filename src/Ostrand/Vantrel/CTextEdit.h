#pragma once

#include <QString>
#include <QTextEdit>

#include "CEventWidgetT.h"
#include "CLumaretChangeHandler.h"
#include "VantrelExport.h"

// Built once, in the library (CEventWidgetT.cpp).
extern template class VANTREL_EXPORT UW::CEventWidgetT<QTextEdit>;

namespace UW {

// A themed rich-text field with its own placeholder, the library's scroll
// bars, and text, selection and focus-out reported as events.
class VANTREL_EXPORT CTextEdit : public CEventWidgetT<QTextEdit>, public CLumaretChangeHandler
{
    Q_OBJECT

public:
    CTextEdit(int id, QWidget* parent, bool useStyleSheet, bool noBorder);
    ~CTextEdit() override;

    int id() const { return m_nID; }

    void setNoBorder(bool noBorder);
    void setNoFoucusBorder(bool noFocusBorder);
    // Drawn by the widget while the field is empty, also while it has focus.
    void setPlaceholderText(const QString& text);
    void setPlaceholderTextColorKey(const QString& key);
    QString placeholderText() const { return m_qsPlaceholderText; }
    void setText(const QString& text);

signals:
    void sigFocusOut(QString qsText);

protected slots:
    void slotTextChanged();
    void slotSelectionChanged();

protected:
    void resetStyleSheet();

    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void themeChanged() override;

private:
    int m_nID;
    QString m_qsPlaceholderText;
    QString m_qsPlaceholderColorKey;
    bool m_bUseStyleSheet;
    bool m_bNoBorder;
    bool m_bNoFocusBorder;
};

} // namespace UW
