#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class QWidget;

// One labelled page of the gallery.
struct GalleryPage
{
    QString title;
    std::function<QWidget*(QWidget* parent)> create;
};

// The pages in the order the navigation shows them.
QVector<GalleryPage> galleryPages();

// A tab of the gallery window: the titles of the pages it holds. Pages no
// group names go to a last tab of their own.
struct GalleryGroup
{
    QString title;
    QStringList pageTitles;
    QString summary;  // what the group shows, for the overview's card
};
QVector<GalleryGroup> galleryGroups();

// Pages (one source file each under pages/).
QWidget* createQuoteBoardPage(QWidget* parent);
QWidget* createOverviewPage(QWidget* parent);
QWidget* createEventChainPage(QWidget* parent);
QWidget* createThemePage(QWidget* parent);
QWidget* createButtonsPage(QWidget* parent);
QWidget* createCheckBoxesPage(QWidget* parent);
QWidget* createDrawListPage(QWidget* parent);
QWidget* createDialogsPage(QWidget* parent);
QWidget* createLayoutPage(QWidget* parent);
QWidget* createTextPage(QWidget* parent);
QWidget* createListsPage(QWidget* parent);
QWidget* createFormPage(QWidget* parent);
QWidget* createHeaderPage(QWidget* parent);
QWidget* createCustomisePage(QWidget* parent);
QWidget* createFiltersPage(QWidget* parent);
QWidget* createAccountsPage(QWidget* parent);
QWidget* createOrderBookPage(QWidget* parent);
QWidget* createOrdersPage(QWidget* parent);
