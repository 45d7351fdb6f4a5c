#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

#include "CVantrel.h"

namespace UW {

class CImage;

// A themed list of text rows painted by the widget itself, with a hovered
// and a selected row and an optional check mark on the selected one. Presses
// and selection changes climb as events with the view's id.
class VANTREL_EXPORT CListView : public CVantrel
{
    Q_OBJECT

public:
    CListView(int id, QWidget* parent);
    ~CListView() override;

    int id() const { return m_nId; }

    void addItem(const QString& text, const QVariant& data);
    void addItems(const QStringList& texts);
    // Rows at and after the index move down, and so do the selection and
    // hover that name them.
    void insertItem(int index, const QString& text, const QVariant& data);
    void clear();
    int count() const { return m_items.size(); }

    int findText(const QString& text) const;
    int findData(const QVariant& data) const;
    QString itemText(int index) const;
    QVariant itemData(int index) const;
    void setItemText(int index, const QString& text);
    void setItemData(int index, const QVariant& data);

    int getSelectedIndex() const;
    QString getSelectedText() const;
    void setSelectedIndex(int index);
    void setSelectedText(const QString& text);
    int hoverIndex() const { return m_nHoverIndex; }

    void setBorderWidth(int width);
    void setBorderColor(const QString& key);
    void setSpacing(int spacing);
    void setSpacingColor(const QString& key);
    void setItemColorKey(const QString& key);
    // Unscaled pixels; rows are the theme's UI scale times this.
    void setItemHeight(int height);
    void setSeletionColorKey(const QString& key);
    void setHoverColorKey(const QString& key);
    void setDisableColorKey(const QString& key);
    void setCheckSelection(bool check);

    QSize sizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void themeChanged() override;

private:
    struct Item
    {
        QString m_qsText;
        QVariant m_data;
    };

    bool isValid(int index) const { return index >= 0 && index < m_items.size(); }
    double rowHeight() const;
    int scaledRowHeight() const { return int(rowHeight()); }
    int rowTop(int index) const;
    int rowAt(int y) const;
    void paintRow(QPainter& painter, int index) const;

    int m_nId;
    QList<Item> m_items;
    int m_nSelectedIndex;
    int m_nHoverIndex;
    int m_nBorderWidth;
    QString m_qsBorderColorKey;
    int m_nSpacing;
    QString m_qsSpacingColorKey;
    QString m_qsItemColorKey;
    int m_nItemHeight;
    QString m_qsSelectionColorKey;
    QString m_qsHoverColorKey;
    QString m_qsDisableColorKey;
    bool m_bCheckSelection;
    std::unique_ptr<CImage> m_pCheckImage;
};

} // namespace UW
