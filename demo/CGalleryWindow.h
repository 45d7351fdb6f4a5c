#pragma once

#include <QWidget>

class QListWidget;
class QStackedWidget;

// The gallery: navigation on the left, one page per group of widgets.
class CGalleryWindow : public QWidget
{
    Q_OBJECT

public:
    explicit CGalleryWindow(QWidget* parent = nullptr);
    void showPage(int index);
    int pageCount() const;

private:
    QListWidget* m_pNavigation;
    QStackedWidget* m_pPages;
};
