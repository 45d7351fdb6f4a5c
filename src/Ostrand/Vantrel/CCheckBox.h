#pragma once

#include <QString>

#include <memory>

#include "CVantrel.h"

namespace UW {

class CNStateImage;

// A themed check box: a four-state check image and a text. A click that
// toggles it sends event 67 and then 68; every effective change of the
// state sends 68; focus sends 69 and 70.
class VANTREL_EXPORT CCheckBox : public CVantrel
{
public:
    CCheckBox(int id, QString sid, QString text, QWidget* parent = nullptr);
    CCheckBox(int id, QString text, QWidget* parent = nullptr);
    ~CCheckBox() override;

    int id() const { return m_nID; }
    QString sid() const { return m_qsSid; }
    QString text() const { return m_qsText; }
    bool isChecked() const { return m_bChecked; }
    Qt::CheckState checkState() const { return m_bChecked ? Qt::Checked : Qt::Unchecked; }
    int imageState() const { return m_nImageState; }

    void setChecked(bool checked);
    // A partially checked state counts as checked.
    void setCheckState(Qt::CheckState state);
    // A box that cannot be checked is a disabled box.
    void setCheckable(bool checkable);
    void setText(const QString& text);
    void setTextFontKey(const QString& key);
    void setTextColorKey(const QString& key);
    void setImage(QString uncheckImage, QString checkImage);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

    void setFixFont() override;

protected:
    const CNStateImage* currentImage() const;

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scaleChanged() override;
    void themeChanged() override;

    int m_nID;
    QString m_qsSid;
    bool m_bChecked;
    QString m_qsText;
    QString m_qsTextColorKey;
    QString m_qsFontKey;
    std::unique_ptr<CNStateImage> m_pUncheckImage;
    std::unique_ptr<CNStateImage> m_pCheckImage;
    int m_nImageState;
    bool m_bPressed;

private:
    void setImageState(int state);
};

} // namespace UW
