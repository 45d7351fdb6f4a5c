#pragma once

#include <QVector>

#include "CJiuGongBackgroundPainter.h"
#include "CSpaceInfo.h"
#include "CVantrel.h"
#include "CWidgetListItem.h"

namespace UW {

// The library's linear layout: a row or column of widgets and spaces, fixed
// or sharing the free length by stretch factors, inside margins with a fixed
// gap. Widgets that are hidden give their room to the others.
class VANTREL_EXPORT CWidgetList : public CVantrel, public CJiuGongBackgroundPainter
{
public:
    CWidgetList(Qt::Orientation orientation, QWidget* parent);
    CWidgetList(Qt::Orientation orientation, const QString& colorKey, QWidget* parent);
    CWidgetList(Qt::Orientation orientation, const char* image, int left, int top, int right, int bottom,
                QWidget* parent);
    ~CWidgetList() override;

    int insertFixedWidget(int index, QWidget* widget, EWidgetAnchor anchor, bool forceShow);
    int insertStretchWidget(int index, QWidget* widget, int stretch, EWidgetAnchor anchor, bool forceShow);
    int addFixedWidget(QWidget* widget, EWidgetAnchor anchor, bool forceShow);
    int addStretchWidget(QWidget* widget, int stretch, EWidgetAnchor anchor, bool forceShow);
    void addFixedSpace(int length);
    void addStretchSpace(int stretch);

    void removeWidgetAt(int index);
    int removeWidget(QWidget* widget);
    QWidget* popWidgetAt(int index);
    QVector<QWidget*> popAll();
    void removeAllWidgets();
    void clear();

    int setWidgetVisible(QWidget* widget, bool visible);
    void changeStretch(QWidget* widget, int stretch);
    void resetOldStretch(QWidget* widget);

    void updateWidgetLength();
    void updateWidgetLength(const QWidget* widget);
    void updateWidgetLengthRecursively();
    QSize getSize(bool visibleOnly) const;
    QSize minimumSizeHint() const override;
    void updateList();
    void adjustListSize();
    void reset();

    void setMargin(int left, int top, int right, int bottom);
    void setSpacing(int spacing);
    void setOrientation(Qt::Orientation orientation);

    int count() const { return m_items.size(); }
    const CWidgetListItem* getItem(int index) const;
    QWidget* widgetAt(int index);
    const QWidget* widgetAtConst(int index) const;
    bool containItem(const QWidget* widget) const { return indexOf(widget) >= 0; }
    CSpaceInfo getMargin() const { return m_margin; }
    int getSpacing() const { return m_nSpacing; }
    Qt::Orientation orientation() const { return m_eOrientation; }

protected:
    void resetLayout(QSize size);
    void resetLengths();

    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void childEvent(QChildEvent* event) override;
    bool handleEvent(int type, int id, int value, QString text, void* data) override;
    void scaleChanged() override;

    Qt::Orientation m_eOrientation;
    QVector<CWidgetListItem*> m_items;
    CSpaceInfo m_margin;
    int m_nSpacing;
    QString m_backgroundColorKey;

private:
    void init(Qt::Orientation orientation, int margin);
    int insertItem(int index, QWidget* widget, bool fixed, int stretch, EWidgetAnchor anchor, bool forceShow);
    int indexOf(const QWidget* widget) const;
    int alongLength(const QWidget* widget) const;
    void placeAcross(QWidget* widget, int anchor, int along, int length, QSize size, bool resizeAlong) const;
    void takeItem(int index);
    void hideAndRemoveAll();
    void resizeAlongAxis(QSize natural);
};

} // namespace UW
