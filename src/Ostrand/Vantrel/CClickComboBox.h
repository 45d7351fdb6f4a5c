#pragma once

#include "CVantrel.h"
#include "VantrelExport.h"

namespace UW {

class CComboBox;
class CSimpleTextWidget;

// Shows the chosen text as a plain label; a click turns it into a combo box
// with its pop-up open. Choosing an item (events 90 and 91 climb), closing
// the pop-up or moving the focus elsewhere brings the label back.
class VANTREL_EXPORT CClickComboBox : public CVantrel
{
    Q_OBJECT

public:
    CClickComboBox(int id, QWidget* parent = nullptr);
    ~CClickComboBox() override;

    void addItem(QString text);
    void clear();
    int count() const;
    int currentIndex() const;
    QString currentText() const;
    void setCurrentIndex(int index);

    // The size of what is shown, so layouts give the label or the box room.
    QSize sizeHint() const override;

    bool isComboBoxShown() const { return m_bShown; }
    CComboBox* comboBox() const { return m_pComboBox; }
    CSimpleTextWidget* label() const { return m_pLabel; }

protected:
    void setShowComboBox(bool show);
    void resetLayout(QSize size);

    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void themeChanged() override;
    bool handleEvent(int type, int id, int value, QString text, void* data) override;

    bool m_bShown;
    CComboBox* m_pComboBox;
    CSimpleTextWidget* m_pLabel;
};

} // namespace UW
