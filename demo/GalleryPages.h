#pragma once

#include <QString>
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

// Pages (one source file each under pages/).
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
QWidget* createHeaderPage(QWidget* parent);
QWidget* createFormPage(QWidget* parent);
QWidget* createCustomisePage(QWidget* parent);
