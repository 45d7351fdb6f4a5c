#pragma once

#include <QString>

#include "CWidgetList.h"
#include "VantrelExport.h"

class QLineEdit;

namespace UW {

class CPushButton;

// A small search box (117 x 21): a frameless field and a search-icon button
// on a nine-grid background. The trimmed text climbs as event 163 when it
// changes, 164 when the user edits it, 100 on Return and 165 when the
// search button is clicked; blanks typed or removed at either end send
// nothing.
class VANTREL_EXPORT CSearchTextLineEdit : public CWidgetList
{
    Q_OBJECT

public:
    explicit CSearchTextLineEdit(QWidget* parent = nullptr);
    ~CSearchTextLineEdit() override;

    QString getText() const;
    void setText(QString text);
    void setEmptyTip(const QString& tip);
    void setFontKey(QString key);
    void setLineEditFrame(bool frame);
    // An invalid pattern keeps the validator the field has.
    void setRegExp(QString pattern);

    QLineEdit* lineEdit() const { return m_pLineEdit; }
    CPushButton* searchButton() const { return m_pSearchButton; }

protected slots:
    void onTextChanged(QString qsText);
    void onTextEdited(QString qsText);
    void onReturnPressed();

protected:
    void resetStyleSheet();
    bool handleEvent(int type, int id, int value, QString text, void* data) override;
    void paintEvent(QPaintEvent* event) override;
    void themeChanged() override;

    QLineEdit* m_pLineEdit;
    CPushButton* m_pSearchButton;
    QString m_qsLastText;
    QString m_qsLastEditedText;
};

} // namespace UW
